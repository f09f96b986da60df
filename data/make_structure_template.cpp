// Builds "s$ext.dat", the empty table COPY STRUCTURE EXTENDED starts from:
// the field name (Character 10), the type letter (Character 1), the width
// and the decimals (Numeric 3 each).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "db/table_header.h"

int main(int argc, char** argv) {
  using namespace quorix;
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << "usage: make_structure_template FILE\n"
                 "Writes the empty structure table of COPY STRUCTURE EXTENDED to FILE.\n";
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: make_structure_template FILE\n";
    return 2;
  }
  TableHeader header;
  header.year = 126;  // fixed, so that the file does not change with the day it is built
  header.month = 1;
  header.day = 1;
  const FieldDescriptor fields[] = {
      {"FIELD_NAME", 'C', 10, 0},
      {"FIELD_TYPE", 'C', 1, 0},
      {"FIELD_LEN", 'N', 3, 0},
      {"FIELD_DEC", 'N', 3, 0},
  };
  for (const FieldDescriptor& f : fields) header.fields.push_back(f);
  const std::vector<uint8_t> bytes = encodeTableHeader(header);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
