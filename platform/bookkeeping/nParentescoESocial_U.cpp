#include "nParentescoESocial_U.h"

#include <iterator>

namespace bookkeeping {

namespace {

constexpr TnParentescoESocial kParentescos[] = {
    {"01", "03", "Filho/Filha"},        {"02", "01", "Cônjuge"},         {"03", "09", "Pai/Mãe"},
    {"04", "09", "Avô/Avó"},            {"05", "09", "Bisavô/Bisavó"},   {"06", "99", "Sobrinho/Sobrinha"},
    {"07", "99", "Tio/Tia"},            {"08", "99", "Neto/Neta"},       {"09", "99", "Sogro/Sogra"},
    {"10", "99", "Genro/Nora"},         {"11", "03", "Enteado/Enteada"}, {"12", "99", "Irmão/Irmã"},
    {"13", "03", "Filho(a) adotivo(a)"}, {"14", "99", "Outros"},         {"15", "11", "Menor sob tutela"},
    {"16", "02", "Companheiro(a)"},     {"17", "04", "Filho(a) ou enteado(a) universitário(a)"},
    {"18", "03", "Filho(a) ou enteado(a) incapacitado(a)"},
    {"19", "07", "Irmão(ã), neto(a) ou bisneto(a) universitário(a) sob guarda judicial"},
    {"20", "06", "Irmão(ã), neto(a) ou bisneto(a) sob guarda judicial"},
    {"21", "10", "Menor pobre sob guarda judicial"},
    {"22", "12", "Ex-cônjuge que recebe pensão de alimentos"}};

constexpr const char* kParentescoOutros = "14";
constexpr std::string_view kTipoDependenteOutros = "99";

}  // namespace

const TnParentescoESocial* ParentescoDoCodigo(std::string_view codigo) {
  for (const TnParentescoESocial& p : kParentescos)
    if (codigo == p.codigo) return &p;
  return nullptr;
}

std::string ParentescoDoTipoDependente(std::string_view tpDep) {
  if (tpDep != kTipoDependenteOutros)
    for (const TnParentescoESocial& p : kParentescos)
      if (tpDep == p.tpDep) return p.codigo;
  return kParentescoOutros;
}

}  // namespace bookkeeping
