#include "app/combination_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <variant>

#include "base/numtext.h"

namespace plemvar {
namespace {

using TextField = std::string StoredFields::*;
using SingleField = float StoredFields::*;
using Int16Field = std::int16_t StoredFields::*;

struct FieldSlot {
  int line;
  std::variant<TextField, SingleField, Int16Field> member;
};

// The 34 fields in file order with the line that holds each.
const FieldSlot kFields[kCombinationFileFieldCount] = {
    {1, &StoredFields::enginetype}, {1, &StoredFields::VENTAREA}, {1, &StoredFields::CCD},
    {1, &StoredFields::CAMADV},     {1, &StoredFields::DECK},

    {2, &StoredFields::CarbMfg},    {2, &StoredFields::CamMfg},   {2, &StoredFields::PistonMfg},
    {2, &StoredFields::HeadMfg},

    {3, &StoredFields::RodMfg},     {3, &StoredFields::ManMfg},   {3, &StoredFields::ROCKER},
    {3, &StoredFields::VCD},        {3, &StoredFields::HEAD},     {3, &StoredFields::ROD},

    {4, &StoredFields::VOLP},       {4, &StoredFields::CH},       {4, &StoredFields::HEAT},
    {4, &StoredFields::RCD},        {4, &StoredFields::PLNMCOEFF}, {4, &StoredFields::Manifold},

    {5, &StoredFields::CAM},        {5, &StoredFields::CARBCFM},  {5, &StoredFields::engine},
    {5, &StoredFields::CID},        {5, &StoredFields::BORE},     {5, &StoredFields::STROKE},

    {6, &StoredFields::JOUR},       {6, &StoredFields::GASKET},   {6, &StoredFields::Barrels},
    {6, &StoredFields::ManBarrels},

    {7, &StoredFields::Intake},     {7, &StoredFields::Exhaust},  {7, &StoredFields::Fuel},
};

// A number as written in the file: its SignedText without the sign position
// of positive values.
std::string NumberText(std::string signedText) {
  if (!signedText.empty() && signedText.front() == ' ') signedText.erase(0, 1);
  return signedText;
}

std::string QuotedText(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (char c : text) out.push_back(c == '"' ? '\'' : c);
  out.push_back('"');
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A plain decimal: an optional sign, digits with at most one point, at least
// one digit.
bool IsPlainDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The single that Save writes as the decimal `written`, when there is one.
//
// The single nearest to a written text does not always write that text back.
// Just below a power of ten the steps between singles can be coarser than the
// 7-digit steps (around 1e28, and among the denormals near 1e-38): 1 and 28
// zeros is nearer to 9.99999944e27, which writes 9999999 and 21 zeros, than to
// 1.00000008e28, which writes it. The single that does lies next to the
// nearest one, on the side of the text: a step or two finds it.
std::optional<float> SingleWriting(double written) {
  float single = static_cast<float>(written);
  for (int step = 0; step < 4; ++step) {
    const double own = LeadingValue(SignedText(single));
    if (own == written) return single;
    single = std::nextafter(single, own < written ? FLT_MAX : -FLT_MAX);
  }
  return std::nullopt;
}

// The single a number of the file stands for. The file keeps singles to 7
// significant digits, and a value is taken at those digits, as the single
// that writes them again: opened and saved any number of times, a file keeps
// its text. A number with more digits (written by hand) stands for the digits
// Save would write for its nearest single.
float StoredSingle(double value) {
  if (std::optional<float> single = SingleWriting(value)) return *single;
  // The nearest single writes those digits itself, so the search finds one.
  const float nearest = static_cast<float>(value);
  return SingleWriting(LeadingValue(SignedText(nearest))).value_or(nearest);
}

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  std::optional<StoredFields> Read(CombinationFileError& error) {
    StoredFields fields;
    for (int i = 0; i < kCombinationFileFieldCount; ++i) {
      error.field = i + 1;
      if (i > 0 && !Separator(error)) return std::nullopt;
      SkipBlanks();
      if (AtEnd()) {
        error.kind = CombinationFileError::Kind::TooFewFields;
        return std::nullopt;
      }
      if (text_[pos_] == ',' || IsLineEnd(text_[pos_])) {
        error.kind = CombinationFileError::Kind::EmptyField;
        return std::nullopt;
      }
      bool ok = std::visit(
          [&](auto member) { return ReadInto(fields.*member, error); }, kFields[i].member);
      if (!ok) return std::nullopt;
    }
    return fields;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }

  // One comma, or one line end (CR LF, LF or CR), with blanks before it.
  bool Separator(CombinationFileError& error) {
    SkipBlanks();
    if (AtEnd()) {
      error.kind = CombinationFileError::Kind::TooFewFields;
      return false;
    }
    if (text_[pos_] == ',') {
      ++pos_;
      return true;
    }
    if (IsLineEnd(text_[pos_])) {
      const bool crlf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
      pos_ += crlf ? 2 : 1;
      return true;
    }
    error.kind = CombinationFileError::Kind::BadSeparator;
    return false;
  }

  bool ReadInto(std::string& out, CombinationFileError& error) {
    if (text_[pos_] != '"') {
      error.kind = CombinationFileError::Kind::TextNotQuoted;
      return false;
    }
    size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
      error.kind = CombinationFileError::Kind::UnterminatedQuote;
      return false;
    }
    size_t length = close - pos_ - 1;
    if (length > kCombinationTextLimit) {
      error.kind = CombinationFileError::Kind::TextTooLong;
      return false;
    }
    const std::string_view text = text_.substr(pos_ + 1, length);
    if (text.find('\0') != std::string_view::npos) {
      error.kind = CombinationFileError::Kind::NulInText;
      return false;
    }
    out.assign(text);
    pos_ = close + 1;
    return true;
  }

  // The number's text up to the next separator, blanks trimmed; nullopt when
  // it is not a plain decimal.
  std::optional<double> NumberToken(CombinationFileError& error) {
    size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && !IsLineEnd(text_[end])) ++end;
    std::string_view token = text_.substr(pos_, end - pos_);
    while (!token.empty() && IsBlank(token.back())) token.remove_suffix(1);
    if (!IsPlainDecimal(token)) {
      error.kind = CombinationFileError::Kind::NotANumber;
      return std::nullopt;
    }
    pos_ = end;
    return LeadingValue(token);
  }

  bool ReadInto(float& out, CombinationFileError& error) {
    std::optional<double> value = NumberToken(error);
    if (!value) return false;
    if (!std::isfinite(*value) || std::fabs(*value) > FLT_MAX) {
      error.kind = CombinationFileError::Kind::NotFinite;
      return false;
    }
    out = StoredSingle(*value);
    return true;
  }

  bool ReadInto(std::int16_t& out, CombinationFileError& error) {
    std::optional<double> value = NumberToken(error);
    if (!value) return false;
    if (!(*value >= -32768.0 && *value <= 32767.0) || std::trunc(*value) != *value) {
      error.kind = CombinationFileError::Kind::BadInteger;
      return false;
    }
    out = static_cast<std::int16_t>(*value);
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

StoredFields StoredFieldsOf(const EngineCombination& e) {
  StoredFields f;
  f.enginetype = e.enginetype;
  f.VENTAREA = e.VENTAREA;
  f.CCD = e.CCD;
  f.CAMADV = e.CAMADV;
  f.DECK = e.DECK;
  f.CarbMfg = e.CarbMfg;
  f.CamMfg = e.CamMfg;
  f.PistonMfg = e.PistonMfg;
  f.HeadMfg = e.HeadMfg;
  f.RodMfg = e.RodMfg;
  f.ManMfg = e.ManMfg;
  f.ROCKER = e.ROCKER;
  f.VCD = e.VCD;
  f.HEAD = e.HEAD;
  f.ROD = e.ROD;
  f.VOLP = e.VOLP;
  f.CH = e.CH;
  f.HEAT = e.HEAT;
  f.RCD = e.RCD;
  f.PLNMCOEFF = e.PLNMCOEFF;
  f.Manifold = e.Manifold;
  f.CAM = e.CAM;
  f.CARBCFM = e.CARBCFM;
  f.engine = e.engine;
  f.CID = e.CID;
  f.BORE = e.BORE;
  f.STROKE = e.STROKE;
  f.JOUR = e.JOUR;
  f.GASKET = e.GASKET;
  f.Barrels = e.Barrels;
  f.ManBarrels = e.ManBarrels;
  f.Intake = e.Intake;
  f.Exhaust = e.Exhaust;
  f.Fuel = e.Fuel;
  return f;
}

void ApplyStoredFields(const StoredFields& f, EngineCombination& e) {
  e.enginetype = f.enginetype;
  e.VENTAREA = f.VENTAREA;
  e.CCD = f.CCD;
  e.CAMADV = f.CAMADV;
  e.DECK = f.DECK;
  e.CarbMfg = f.CarbMfg;
  e.CamMfg = f.CamMfg;
  e.PistonMfg = f.PistonMfg;
  e.HeadMfg = f.HeadMfg;
  e.RodMfg = f.RodMfg;
  e.ManMfg = f.ManMfg;
  e.ROCKER = f.ROCKER;
  e.VCD = f.VCD;
  e.HEAD = f.HEAD;
  e.ROD = f.ROD;
  e.VOLP = f.VOLP;
  e.CH = f.CH;
  e.HEAT = f.HEAT;
  e.RCD = f.RCD;
  e.PLNMCOEFF = f.PLNMCOEFF;
  e.Manifold = f.Manifold;
  e.CAM = f.CAM;
  e.CARBCFM = f.CARBCFM;
  e.engine = f.engine;
  e.CID = f.CID;
  e.BORE = f.BORE;
  e.STROKE = f.STROKE;
  e.JOUR = f.JOUR;
  e.GASKET = f.GASKET;
  e.Barrels = f.Barrels;
  e.ManBarrels = f.ManBarrels;
  e.Intake = f.Intake;
  e.Exhaust = f.Exhaust;
  e.Fuel = f.Fuel;
}

std::string WriteCombinationFile(const StoredFields& fields) {
  std::string out;
  for (int i = 0; i < kCombinationFileFieldCount; ++i) {
    const FieldSlot& slot = kFields[i];
    if (i > 0) out += (slot.line == kFields[i - 1].line) ? "," : "\r\n";
    if (auto m = std::get_if<TextField>(&slot.member)) {
      out += QuotedText(fields.**m);
    } else if (auto m = std::get_if<SingleField>(&slot.member)) {
      out += NumberText(SignedText(fields.**m));
    } else {
      out += NumberText(SignedText(static_cast<int>(fields.*std::get<Int16Field>(slot.member))));
    }
  }
  out += "\r\n";
  return out;
}

std::string WriteCombinationFile(const EngineCombination& e) { return WriteCombinationFile(StoredFieldsOf(e)); }

bool CanWriteCombinationFile(const EngineCombination& e) {
  const StoredFields fields = StoredFieldsOf(e);
  for (const FieldSlot& slot : kFields) {
    if (auto m = std::get_if<TextField>(&slot.member)) {
      const std::string& text = fields.**m;
      if (text.size() > kCombinationTextLimit || text.find('\0') != std::string::npos) return false;
    } else if (auto m = std::get_if<SingleField>(&slot.member)) {
      if (!std::isfinite(fields.**m)) return false;
    }
  }
  return WriteCombinationFile(fields).size() <= kCombinationFileSizeLimit;
}

std::optional<StoredFields> ReadCombinationFile(std::string_view text, CombinationFileError* error) {
  CombinationFileError local;
  std::optional<StoredFields> fields = FieldReader(text).Read(local);
  if (!fields && error) *error = local;
  return fields;
}

}  // namespace plemvar
