#pragma once
// The kinships of DEPENDENTE.PARENTESCO (the dictionary's entry) and the
// layout's dependant types (tpDep, Tabela 07): 01 spouse, 02 partner,
// 03 child or stepchild (any age when incapable), 04 child or stepchild at
// university, 06 sibling or grandchild in custody, 07 the same at
// university, 09 parents and grandparents, 10 a poor minor in custody,
// 11 a ward, 12 a former spouse, 99 any other (agregado/outros, described by
// descrDep). The S-2200/S-2205 writers read a kinship's type; the import of
// those events reads a type's kinship.
#include <string>
#include <string_view>

namespace bookkeeping {

struct TnParentescoESocial {
  const char* codigo;     // PARENTESCO, two digits
  const char* tpDep;      // the layout's type
  const char* descricao;  // descrDep of a type 99
};

// The kinship of a PARENTESCO code; nullptr for a code the dictionary has not.
const TnParentescoESocial* ParentescoDoCodigo(std::string_view codigo);

// The kinship a dependant type is stored as: the first kinship of the type
// (01 spouse "02", 02 partner "16", 03 child "01", 04 student child "17",
// 06 "20", 07 "19", 09 parent "03", 10 "21", 11 ward "15", 12 former spouse
// "22"), 99 and any type the layout has not "14" (Outros).
std::string ParentescoDoTipoDependente(std::string_view tpDep);

}  // namespace bookkeeping
