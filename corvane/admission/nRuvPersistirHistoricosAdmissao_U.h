#pragma once
// The admission's writers of the contract's first histories, one table each,
// over the staged row. A new contract gets one row per table, dated at the
// admission (the reference date); a contract that already existed gets one
// only when the staged values differ from its latest row, which is updated
// when dated at the reference date (its registration date) and else
// followed by a new row. The tables, inserts and copied columns are the
// ones the complete registration writes (nDescricaoHistoricoTrabalhador_U.h);
// an update sets only the columns the writer binds.
//
// Reads the staged row and the contract's latest history rows; writes the
// history tables and the company's copies of the codes they name, inside the
// driver's transaction.
#include <memory>
#include <string>

#include "corvane/frame/nEnumeracoes_U.h"
#include "corvane/registries/employee/nDescricaoHistoricoTrabalhador_U.h"
#include "nRuvPersistirAdmissaoAbstract_U.h"

namespace corvane {

class TPersistirHistoricosAdmissao : public TPersistirAdmissao {
 public:
  using TPersistirAdmissao::TPersistirAdmissao;

  // The staged DATAHORACADAST for an existing contract (the admission date
  // when it has none), else the staged DATAADM.
  fw::TnValor PegarDataReferencia();
  std::string PegarNomeTabela() const { return TabelaToStr(Tabela()); }
  // The contract's rows of the greatest CampoChave (all its rows without one).
  std::unique_ptr<fw::TnClientDataSet> PegarUltimoRegistro();
  // A column the writer copies differs from the latest row.
  bool DadosDiferentes(const fw::TnClientDataSet& ultimo);
  // The latest row is the one the staged admission writes: dated at the
  // reference date, or of the staged code for a row picked by a code; the
  // contract's one row without a key.
  bool MesmoRegistro(const fw::TnClientDataSet& ultimo);
  // The UPDATE of the columns bound, on the contract's row of CampoChave.
  std::string MontarSQLAlteracao();

 protected:
  void Inserir() override { Gravar(false); }
  void Alterar() override;
  bool ExisteCadastro() override { return CadastroEmEdicao(); }
  virtual void Gravar(bool alterar) = 0;
  virtual TTabela Tabela() const = 0;
  // The column that orders the contract's rows ("" none).
  virtual std::string CampoChave() const;
  int Empresa();
  int Contrato();
  // The staged column as a whole number, 0 when null or not a number.
  std::int64_t InteiroDoRascunho(const char* coluna);
  // Runs the insert (its statement name or text) or the update.
  void Executar(bool alterar, const std::string& insercao);
};

// A history described in nDescricaoHistoricoTrabalhador_U: the staged
// columns copied (a renamed one from its staged name), the fixed values, the
// key date, the stamps, then the member's own values, the parameters typed as
// the table's columns; executed once, then the member's after-steps.
class TPersistirHistoricoDescrito : public TPersistirHistoricosAdmissao {
 public:
  // `colunaTemDados`: written only when that staged code is above 0.
  TPersistirHistoricoDescrito(fw::TnClientDataSet& cds, TTabela tabela, const char* colunaTemDados = nullptr)
      : TPersistirHistoricosAdmissao(cds), tabela_(tabela), colunaTemDados_(colunaTemDados) {}

 protected:
  bool TemDados() override;
  TTabela Tabela() const override { return tabela_; }
  void Gravar(bool alterar) override;
  virtual void OutrosValores() {}
  virtual void DepoisDeGravar() {}
  const TnDescricaoHistorico& Descricao() const { return DescricaoHistoricoTrabalhador(tabela_); }

 private:
  TTabela tabela_;
  const char* colunaTemDados_;
};

// The staged code without which a history is not written (nullptr: always).
const char* ColunaTemDadosHistoricoAdmissao(TTabela tabela);

// A history with no rule beyond its description.
template <TTabela T>
class TPersistirHistoricoSimples : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoSimples(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, T, ColunaTemDadosHistoricoAdmissao(T)) {}
};

using TPersistirHistoricoFuncLegais = TPersistirHistoricoSimples<TTabela::ttFUNCLEGAIS>;
using TPersistirHistoricoFuncSeguro = TPersistirHistoricoSimples<TTabela::ttFUNCSEGURO>;
using TPersistirHistoricoFuncSeguroProp = TPersistirHistoricoSimples<TTabela::ttFUNCSEGUROPROP>;
using TPersistirHistoricoFuncEscalaValeTransp = TPersistirHistoricoSimples<TTabela::ttFUNCESCALAVALETRANSP>;
using TPersistirHistoricoFuncCTPS = TPersistirHistoricoSimples<TTabela::ttFUNCCTPS>;
using TPersistirHistoricoFuncEscalaValeRefeicao = TPersistirHistoricoSimples<TTabela::ttFUNCESCALAVALEREFEICAO>;
using TPersistirHistoricoFuncEstabil = TPersistirHistoricoSimples<TTabela::ttFUNCESTABIL>;
using TPersistirHistoricoFuncQualif = TPersistirHistoricoSimples<TTabela::ttFUNCQUALIF>;
using TPersistirHistoricoFuncAdicional = TPersistirHistoricoSimples<TTabela::ttFUNCADICIONAL>;
// The contract's one Pix row: updated by company and contract.
using TPersistirHistoricoFuncPix = TPersistirHistoricoSimples<TTabela::ttFUNCPIX>;

// Registers the job title and the function in the company.
class TPersistirHistoricoFuncCargo : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoFuncCargo(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, TTabela::ttFUNCCARGO) {}

 protected:
  void DepoisDeGravar() override;
};

// Registers the schedule and each of its timetables in the company.
class TPersistirHistoricoFuncEscala : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoFuncEscala(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, TTabela::ttFUNCESCALA) {}

 protected:
  void DepoisDeGravar() override;
};

// SEQ: the contract's next free salary sequence, else the staged one; 0 is 1.
class TPersistirHistoricoFuncSalario : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoFuncSalario(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, TTabela::ttFUNCSALARIO) {}

 protected:
  void OutrosValores() override;
};

// Union 0 when none is staged; that union registered in the company.
class TPersistirHistoricoFuncSindicato : public TPersistirHistoricoDescrito {
 public:
  explicit TPersistirHistoricoFuncSindicato(fw::TnClientDataSet& cds)
      : TPersistirHistoricoDescrito(cds, TTabela::ttFUNCSINDICATO) {}

 protected:
  void OutrosValores() override;
  void DepoisDeGravar() override;
};

}  // namespace corvane
