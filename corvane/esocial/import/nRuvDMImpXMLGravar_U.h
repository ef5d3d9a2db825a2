#pragma once
// The pages of the "Gravar Dados" wizard: each stages, for review, the later
// imported alterations of the active company's written admissions into a
// table of its own (job, schedule, union, salary, worker, dependants), one
// row per alteration with a status:
//   1 not related (pending), 2 to be imported, 3 not to be imported (it
//   repeats the previous imported row), 4 imported.
// Entering a page (Show) runs its staging: one selection, one batch of
// inserts in one transaction 1, all or nothing. Leaving it (Hide) deletes
// the company's rows in 1 and 4; rows in 2 and 3 stay, and an alteration
// with a staged row of the same date is never staged twice.
//
// A page gives only what is its own: the selection statement (the company
// bound as :CODIGOEMPRESA), and for each selected row the staging row
// (columns, whether it is related, what makes it repeat the previous one)
// and the rule telling an already staged row of the same alteration. The
// table, captions and grid order are the class facts; value lists and
// editable columns are the table's entries.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace corvane {

// The stored values of STATUS and the colour of each.
enum class TnStatusGravarImpXML : std::int16_t {
  sgNaoRelacionado = 1,
  sgImportar = 2,
  sgDuplicado = 3,
  sgImportado = 4,
};
// "#E7505A", "#564FC1", "#FFC107", "#28A745"; empty for any other value.
const char* CorStatusGravarImpXML(std::int64_t status);

// The keys the pages declare: the four sequenced pages and the two of
// cadastral alterations.
inline constexpr const char* kChaveGravarSequenciada = "SEQ;CODIGOEMPRESA;CODIGOFUNCCONTR";
inline constexpr const char* kChaveGravarAlteracao = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAALTERACAO";

using TnColunasGravar = std::vector<std::pair<std::string, fw::TnValor>>;

// One staging row built from a selected row.
struct TnLinhaGravar {
  std::int32_t contrato = 0;
  fw::TnValor data;              // the alteration's date (the page's date column)
  bool relacionado = true;   // false: status 1
  std::string comparacao;    // equal to the previous imported row's: status 3
  TnColunasGravar colunas;   // written whatever the status
  TnColunasGravar seImportada;  // written for 2 and 3 only
};

class TnRuvDMImpXMLGravar : public fw::TnDMClientDataSet, public report::IWizardItem, public fw::ITnCoresGrade {
 public:
  // IWizardItem
  void SetWizardControl(report::IWizardControl* controle) override;
  void Show() override;
  void Hide() override;

  int PegarTipoObjeto() const override { return 1; }
  std::string ChavePrimaria() const override;
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }

  // ITnCoresGrade: the colour of the row's status.
  std::string CorDaLinha(int linha) const override;

  // The wizard's next step: the page has no check of its own.
  void DoNextItem() {}

  report::IWizardControl* WizardControl() const { return FWizardControl; }

 protected:
  // The four pages numbered by SEQ (per company); the other two are keyed by
  // the alteration's date.
  virtual bool Sequenciada() const { return true; }
  // The column holding the alteration's date.
  virtual const char* ColunaData() const { return Sequenciada() ? "DATAINICIAL" : "DATAALTERACAO"; }
  // The selection, ordered by contract and alteration date.
  virtual std::string SelecaoGravar() const = 0;
  // What the page reads once before the rows (an imported registry).
  virtual void AntesGravar(fw::TnDMConexao& conexao, int codigoEmpresa) {
    (void)conexao;
    (void)codigoEmpresa;
  }
  // The staging row of a selected row; nullopt: the row stages nothing.
  virtual std::optional<TnLinhaGravar> LinhaGravar(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                   const fw::TnClientDataSet& selecionada) = 0;
  // Whether an already staged row of the same contract and date (`estagiada`,
  // every column of the table) is this alteration.
  virtual bool MesmaAlteracao(const fw::TnClientDataSet& estagiada, const TnLinhaGravar& linha) const = 0;

 private:
  report::IWizardControl* FWizardControl = nullptr;
};

// The lookup twins: the page's table read only, with its key and selection.
class TnRuvDCImpXMLGravar : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveGravarSequenciada; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

// The value of a column of a staging row ("" when absent).
const fw::TnValor& ValorColunaGravar(const TnLinhaGravar& linha, std::string_view coluna);
// The row of a contractual alteration as the four sequenced pages start it:
// contract (CODIGOFUNCCONTR), date (DTALTERACAO), NOMEFUNC (COLABORADOR) and
// DATAINICIAL.
TnLinhaGravar LinhaDaAlteracao(const fw::TnClientDataSet& selecionada);
// Text without surrounding blanks, null as empty.
std::string TextoGravar(const fw::TnClientDataSet& ds, const char* coluna);
// Whether a related payroll code counts as related: present and above 0.
bool CodigoRelacionado(const fw::TnValor& codigo);

}  // namespace corvane

namespace corvane {

// The statement text the pages' selections share. The written admissions of
// the company (bound as :CODIGOEMPRESA) whose IMPXML column is 3, each with
// its payroll contract (C) and person (P): "FROM ... WHERE ..." to which a
// page joins its events.
std::string ContratosComAlteracaoPronta(const char* colunaStatus, const std::string& eventos);
// The condition joining an imported event (its alias) to the admission's
// worker: CPFTRAB equals the admission's CPF without "." and "-", and, for
// the contractual events, the registration equals the contract's.
std::string MesmoTrabalhadorImpXML(const char* alias, bool mesmaMatricula);

}  // namespace corvane
