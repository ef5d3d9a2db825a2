#pragma once
// "Lançamento de Períodos Anteriores" (LANCPERANT): one header per company
// naming the calculation type, the competence range, the payment date and the
// contract and establishment filters. Its field rules are the LANCPERANT
// entries of schema/periodoanterior.tbl (the final competence follows the
// initial one outside type 1, the payment date is asked for outside type 1,
// the establishment only for a single competence).
//
// Saving a header fills the staging tables from the calculations and leaves
// of the range (TnRuvLancPeriodosAnterioresSQL::PopularGrids), first removing
// whatever the company had staged, in the save's transaction; deleting it
// takes them with it once the deletion is committed (the open grids remove
// their own rows in the save itself). Editing it while entries are pending
// asks before they are discarded.
//
// "Gravar" posts the pending items (nRuvOLancPerAntEv_U.h) and leaves
// (nRuvOLancPerAntAfast_U.h), then removes the staged rows posted as
// deletions and marks the others posted (STATUS 1). A failure there is
// reported (the postings already committed stay) and nothing is said done.
//
// The worker grid (TnRuvDMLancPerAntFunc) is the header's detail by
// CODIGOEMPRESA.
#include <memory>
#include <string>

#include "nRuvLancPeriodosAnterioresSQL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionLancPerAnt = "Lançamento de Períodos Anteriores";
inline constexpr const char* kMsgLancPerAntUmaEmpresa =
    "É permitido realizar lançamentos apenas para uma empresa de cada vez.";
inline constexpr const char* kPerguntaLancPerAntLimpar =
    "Atualizar a configuração irá limpar todos os lançamentos feitos até o momento!\r\nDeseja continuar?";
inline constexpr const char* kMsgLancPerAntConcluido = "Lançamento de Períodos Anteriores concluído.";
inline constexpr const char* kProgressoLancPerAntEventos = "Lançando os Eventos informados.";
inline constexpr const char* kProgressoLancPerAntAfastamentos = "Lançando os Afastamentos informados.";
inline constexpr const char* kProgressoLancPerAntTabelas = "Atualizando tabelas.";
inline constexpr const char* kMsgLancPerAntStatusNaoAtualizado =
    "Os lançamentos foram gravados, mas não foi possível atualizar as tabelas de lançamento: ";
inline constexpr const char* kAcaoGravarLancPerAnt = "Gravar";

// Whether the company has staged items or leaves not yet posted (STATUS <> 1).
bool TemLancamentosPendentes(int codigoEmpresa);
// The three staging tables' rows of the company, deleted (items and leaves
// first).
void ExcluirLancamentosEmpresa(int codigoEmpresa);
// The posting's last step, in one transaction 1: the rows posted as deletions
// go and the others become posted (STATUS 1), each item's posted item,
// competence and class type those it holds now.
void MarcarLancamentosGravados(int codigoEmpresa);
// Reads the open instances of the worker, item and leave modules again.
void AtualizarDetalhesLancPerAnt();

class TnRuvDMLancPerAnt : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetBeforeEdit() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The parameters of the current header row.
  std::unique_ptr<TnRuvLancPerAntParams> ParametrosDaLinha() const;
  // "Gravar" on the current header row.
  void nActPersistirLancamentosExecute();

 private:
  void ChecarUmaEmpresa();
  void ConfirmarLimpezaLancamentos();
};

class TnRuvDCLancPerAntCon : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMLancPerAnt_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLancPerAnt_U
