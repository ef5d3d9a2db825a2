#pragma once
// Field-expression functions of the contract screen's enabling rules, called
// through EXTERNO; each answers true or false:
//   PODEINFORMARFATO(company, type)           a company is given and the type is
//                                             fixed-term (TIPOCONTR '01')
//   CONTRATOPRAZODETERMINADO(type)            the type is fixed-term
//   PEGARTIPOCONTBOLSISTA(type)               the type pays a grant (BOLSISTA '1')
//   PEGARTIPOCONTDOMECOOPCONGRUA(type)        domestic, cooperative or congrua
//                                             (TIPOCONTR '06', '09', '99')
//   PEGARTIPOCONTDOMESTICA(type)              domestic (TIPOCONTR '06')
//   EHCATEGVERDEAMARELO(category)             eSocial 107 or 108
//   EHTRABALHOTEMPORARIOPRORROGADO(category)  temporary worker, 106
//   PEGARTIPOCONTRESTAGIO(category),
//   EHESTAGIARIOTIPOCONTR(category)           intern, 901
//   EHMEDICORESIDENTE(category)               medical resident, 902
//   EHFUNCIONARIOAPRENDIZ(category)           apprentice, 103
// and one value:
//   PEGARVALORTIPOCONTDOMESTICA(type)         the SEFIP inscription kind a
//                                             contract of the type takes when it
//                                             cannot choose: 1 (PIS)
// An unknown type or an empty argument answers false. The contract module
// registers them at start-up and forgets them at shut-down.

namespace fw {

void RegistrarFuncoesContratoFolha();
void DesregistrarFuncoesContratoFolha();

}  // namespace fw
