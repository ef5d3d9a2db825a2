#pragma once
// The bases of calculation of a lawsuit contract per competence
// (PROCTRABBASESCALCULO), the contract form's page "Bases de Cálculo"; the
// right is the lawsuit header's. The competence rows are made and removed
// when the contract is saved (nCompetenciasProcTrab_U.h). The checks, after
// the framework's: the competence within the contract's period; the
// social-security base filled once the contract has a category change; the
// SEFIP and eSocial FGTS bases only beside the undeclared one, and from
// 03/2024 no base declared in eSocial (emptied before the refusal); no
// bases for a contract whose decision has repercussion 2 or 3. An empty
// column holds no value: 0,00 is filled. Deleting a row tells that fewer
// months remain than the period holds, and goes on.
//
// The FGTS columns shown follow the layout: group A (those before S-1.2)
// or group B (those of S-1.2). On the web executable each row decides by
// its company (VALIDARDATACONVIVENCIAPROCTRAB); on the desktop the active
// company's layout decides for the grid.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgBasePrevNula = "Base Contribuição Previdenciária não pode ser nulo!";
inline constexpr const char* kMsgFGTSNaoDeclaradaMinima =
    "O Valor base calc. FGTS não declarada deve ser maior ou igual a 0.";
inline constexpr const char* kMsgDecAntAPartirDe032024 =
    "A partir da competência 03/2024 o campo \"Valor base calc. FGTS declarada no eSocial\" deve estar vazio.";
inline constexpr const char* kMsgBasesSemRepercussao =
    "Para os Indicativos de Repercussão \"2 - Decisão sem repercussão tributária ou FGTS\" ou \"3 - Decisão com "
    "repercussão exclusiva para declaração de rendimentos para fins de Imposto de Renda\", não deve ser preenchida a "
    "aba Bases de Cálculo";

class TnRuvDMProcTrabBasesCalculo : public TnDMDetalheContratoProcTrab {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ChecarFGTS();
};

// The bases without the S-1.2 FGTS columns and the record-keeping ones,
// read only.
class TnRuvDCProcTrabBasesCalculo : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMProcTrabBasesCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabBasesCalculo_U
