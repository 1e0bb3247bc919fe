// Comments of the table sources the generators write.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tablegen {

// Stands for a blank inside a word: no line breaks there.
inline constexpr char kUnbroken = '\x1f';

// The words of `text` filled into comment lines of at most 80 characters
// ("//" and a blank before each word).
inline std::vector<std::string> CommentLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line = "//";
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (line.size() + 1 + word.size() > 80 && line != "//") {
      lines.push_back(line);
      line = "//";
    }
    line += ' ' + word;
  }
  if (line != "//") lines.push_back(line);
  for (std::string& l : lines) std::replace(l.begin(), l.end(), kUnbroken, ' ');
  return lines;
}

}  // namespace tablegen
