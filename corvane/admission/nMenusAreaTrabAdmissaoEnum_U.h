/*
 * Declares the menu items of the contracts work area as an enumeration, with a companion class
 * that lists their ordinals and the names of what they open. A menu choice travels as an ordinal,
 * becomes a member, and through ListaNomes becomes the module or report to open. Enum and lists
 * therefore have to change together and keep the same order.
 */
#pragma once
// The items of the Contracts work area's menu (TnRuvDPAreaTrabalhoContratos):
// each member's name is the module class or report the item opens. The
// member order is fixed: the menu names items by ordinal, and the values
// are the ordinals 0 to 68.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

// Modules and reports are mixed, so position tells nothing about the kind: tMenuDPFichaRegistro is
// 16, the report after it 17, and tMenuDMFuncBeneficio, a module again, 65. A member inserted
// after 16 would move tMenuRelAutorizacaoDescontoGraf from 17 to 18 and shift everything behind
// it, so a new item belongs at the end, as 69. The three members from nRuvDPTrocarFunc (50) to
// nRuvDPExcluirFunc (52) lack the tMenu prefix, so code must not count on it.
FW_ENUMERACAO(TnMenusAreaTrabContratos, tMenuNovosCadastros, tMenuDMFuncContrato, tMenuDMFuncContratoRetificacao,
              tMenuDMDependente, tMenuDMFuncPessoa, tMenuDMFuncContrAnt, tMenuDMFuncAdicional, tMenuDMFuncCargo,
              tMenuDMFuncSalario, tMenuDMFuncAnuidade, tMenuDMFuncCTPS, tMenuDMFuncEscala, tMenuDMFuncLocal,
              tMenuDMFuncLocalOutraEmp, tMenuDMFuncLocalCTB, tMenuDMFuncSindicato, tMenuDPFichaRegistro,
              tMenuRelAutorizacaoDescontoGraf, tMenuRelAutorizaDescSindical, tMenuRelAcordoProrrogHoraGraf,
              tMenuRelAcordoCompHoraGraf, tMenuRelAcordoCompHoraColetGra, tMenuRelSuspensaoTemporariaContratoF,
              tMenuRelAcordoReducaoPropJornTrabSal, tMenuRelAvalTermContrExpGraf, tMenuRelAvalTermExpNovoCargoGraf,
              tMenuRelContratoTrabalhoJornRedGraf, tMenuRelContratoExpProfGraf, tMenuRelContratoSafraGraf,
              tMenuRelContratoExperiencia001Graf, tMenuRelContratoTrabalhoVerdeAmarelo,
              tMenuRelContratoExperienciaPersonalizado, tMenuRelContratoArt62Sal, tMenuRelContratoTrabalhoGraf,
              tMenuRelContratoProrrogGraf, tMenuRelContratoVerdeAmareloProrrogGraf,
              tMenuRelContratoTrabalhoHomeOffice, tMenuRelDeclEncargoIRGraf, tMenuRelDeclInexistDepIRGraf,
              tMenuRelAlteracaoCargo, tMenuRelAlteracaoSalario, tMenuRelContratoExperienciaProrrogacao,
              tMenuRelContratoTrabalhoEstagiario, tMenuRelContradoTrabalhoEmpregad, tMenuRelFichaSalFamGraf,
              tMenuRelReciboEntregaCTPSGraf, tMenuRelTermoResponsGraf, tMenuRelTermoAutodeclaracaoEtnicoRacial,
              tMenuRelSequenciasAdmissao, tMenuIntegracaoKIV, nRuvDPTrocarFunc, nRuvDPTrocaMatriculaFunc,
              nRuvDPExcluirFunc, tMenuRelDeclDeslocamentoGraf, tMenuRelRenunciaValeTransp, tMenuRelDeclTermCompVT,
              tMenuRelFichaRegistro, tMenuRelFichaRegistroPaisagem, tMenuRelFichaRegistroTransferencia,
              tMenuRelRRLGPDSegurancaInformacao, tMenuRelRRLGPDProcRegistroPonto,
              tMenuRelRRLGPDAutColetaTrataTransmissao, tMenuRelRRLGPDAutorizacaoUsoImagem,
              tMenuRelRRLGPDTermoConsentimento, tMenuRelRRLGPDRecursosHumanos, tMenuDMFuncBeneficio,
              tMenuDMFuncEscalaValeTransp, tMenuTnRuvDMFuncEscalaValeRefeicao, tMenuTnRuvDMFuncAnotacaoCTPSDigital)

class TnMenusAreaTrabContratosEnum
    : public fw::TnEnumTipo<TnMenusAreaTrabContratos, TnMenusAreaTrabContratosEnum> {
 public:
  // The ordinals 0 to 68, in order.
  static std::vector<std::int32_t> ListaValores();
  // The class or report each member opens.
  static std::vector<std::string> ListaNomes();
};
// Ties the enumeration to its class, so it stands after both.
FW_CLASSE_ENUM(TnMenusAreaTrabContratos, TnMenusAreaTrabContratosEnum)

}  // namespace corvane
