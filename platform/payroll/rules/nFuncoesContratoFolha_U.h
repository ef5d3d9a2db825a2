#pragma once
// Field-expression functions of the contract screen's enabling rules, called
// through EXTERNO; each answers true or false:
//   PODEINFORMARFATO(company, type)           a company is given and the type is
//                                             fixed-term (TIPOCONTR '01')
//   CONTRATOPRAZODETERMINADO(type)            the type is fixed-term
//   PEGARTIPOCONTBOLSISTA(type)               the type pays a grant (BOLSISTA '1')
//   PEGARTIPOCONTDOMECOOPCONGRUA(type)        the kinds that pay their own guide:
//                                             director, domestic, cooperative or
//                                             congrua (TIPOCONTR '04', '06', '09', '99')
//   PEGARTIPOCONTDOMESTICA(type)              domestic (TIPOCONTR '06')
//   EHCATEGVERDEAMARELO(category)             eSocial 107 or 108
//   EHTRABALHOTEMPORARIOPRORROGADO(category)  temporary worker, 106
//   PEGARTIPOCONTRESTAGIO(category)           intern, medical resident or other
//                                             grant holder, 901 to 903
//   EHESTAGIARIOTIPOCONTR(category)           intern, 901
//   EHMEDICORESIDENTE(category)               medical resident, 902
//   EHFUNCIONARIOAPRENDIZ(category)           apprentice, 103
// and one value:
//   PEGARVALORTIPOCONTDOMESTICA(type)         the SEFIP inscription kind a
//                                             contract of the type takes
//                                             (InscricaoSefipDoTipo)
// An unknown type or an empty argument answers false. The contract module
// registers them at start-up and forgets them at shut-down.

#include <cstdint>
#include <string_view>

namespace payroll {

inline constexpr std::int16_t kInscricaoSefipPIS = 1;
inline constexpr std::int16_t kInscricaoSefipINSS = 2;

// The kinds that pay their own social security (individual guide):
// director, domestic, cooperative member, clergy (TIPOCONTR 04, 06, 09, 99).
bool EhTipoGPSIndividual(std::string_view tipoContr);
// The director kinds, with or without retirement (TIPOCONTR 04, 08): no
// union, no union contribution.
bool EhTipoDiretor(std::string_view tipoContr);
// The kinds without a registration card (FICHAREG): directors, with or
// without retirement, and interns (TIPOCONTR 04, 08, 05).
bool EhTipoSemFichaRegistro(std::string_view tipoContr);
// The SEFIP inscription of a contract of this kind (TIPOCONTR): the INSS
// registration for directors, domestic workers and clergy, the PIS otherwise.
std::int16_t InscricaoSefipDoTipo(std::string_view tipoContr);

void RegistrarFuncoesContratoFolha();
void DesregistrarFuncoesContratoFolha();

}  // namespace payroll
