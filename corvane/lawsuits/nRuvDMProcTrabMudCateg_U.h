#pragma once
// The category and activity-nature changes of a lawsuit contract
// (PROCTRABMUDCATEG), the contract form's page "Mudança Categoria/Natureza
// Atividade"; the right is the lawsuit header's. The checks, after the
// framework's: the contract announces a change (INDCATEG or INDNATATIV);
// category 104 is urban and 102 rural; from layout version 12 the nature
// and the category differ from the contract's; with the S-1.2 rules the
// change date lies from the admission or start and, for a contract with its
// admission event, up to the termination. The field rules are the
// PROCTRABMUDCATEG entries of schema/proctrab_campos.tbl.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgMudancaNaoAnunciada =
    "Para preenchimento da aba Mudança Categoria/Natureza Atividade o campo Alteração de Categoria e/ou "
    "Reconhecimento de Natureza de Atividade precisa estar como Sim";
inline constexpr const char* kMsgNaturezaInvalida = "Valor inválido para Natureza da atividade";
inline constexpr const char* kMsgNaturezaIgualContrato =
    "A Natureza da Atividade deve ser diferente da informada no Contrato original";
inline constexpr const char* kMsgDataMudancaSemDesligamento =
    "A data informada deve ser posterior a data de admissão ou de início.";
inline constexpr const char* kMsgDataMudancaComDesligamento =
    "A data informada deve ser igual ou posterior a data de admissão ou de início e igual ou anterior a data de "
    "desligamento.";
inline constexpr const char* kMsgCategoriaIgualContrato =
    "A Categoria deve ser diferente da informada no Contrato original";

class TnRuvDMProcTrabMudCateg : public TnDMDetalheContratoProcTrab {
 public:
  void ConfigurarTabela() override;
  void ValidarDado() override;

 private:
  void ChecarNaturezaDaCategoria();
  void ChecarDataMudanca();
};

// The change rows without the record-keeping columns, read only.
class TnRuvDCProcTrabMudCateg : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMProcTrabMudCateg_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabMudCateg_U
