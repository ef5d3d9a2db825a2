#pragma once
// The audit of fiscal entries whose CFOP is set up to compute the INSS
// retention (CFOP.APURAINSSRET '1') but that no payroll-side entry
// references: for inputs (R-2010) no payment to another company
// (OUTRAEMPPGTO), for outputs (R-2020) no receipt (RECEBIMENTO). Each such
// entry of the company, establishments and period is one finding, which
// reviews itself with the same check for its key alone and opens the fiscal
// registry module on it (the fiscal module's, opened by class name).
#include <cstdint>
#include <memory>
#include <string>

#include "nRuvIAuditoriaReinf_U.h"

namespace fw {
class TnFraProgresso;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kTextoProgressoRetencaoINSS = "Verificando Documentos Fiscais - Retenção de INSS...";

class TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento
    : public InAuditor,
      public std::enable_shared_from_this<TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento> {
 public:
  explicit TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento(fw::TnFraProgresso* progresso) : progresso_(progresso) {}

  std::string PegarNome() const override { return NomeAuditoria(); }
  void DefinirProgresso(fw::TnFraProgresso* progresso) { progresso_ = progresso; }
  std::shared_ptr<TnListaItensAuditoria> Auditar(const TnFiltroAuditoriaReinf& filtro) override;
  bool ConferirItem(const InItemAuditoria& item) override;

  // The entry query of a run and the check query of one key (bound
  // :CODIGOEMPRESA, :DATAINICIAL, :DATAFINAL, :CHAVE).
  std::string SqlLancamentos(const std::string& codigoEstab, int tipoCon) const;
  std::string SqlConferencia() const;

  // 1 the missing payroll-side entry's kind, 2 the auditor's name, 3 the
  // entry's key column, 4 its registry class, 5 the entry table, 6 its CFOP
  // lines, 7 the payroll-side table that references it.
  virtual std::string DescricaoLancamento() const = 0;
  virtual std::string NomeAuditoria() const = 0;
  virtual std::string CampoChave() const = 0;
  virtual std::string ClasseCadastro() const = 0;
  virtual std::string TabelaLancamento() const = 0;
  virtual std::string TabelaCFOP() const = 0;
  virtual std::string TabelaReferencia() const = 0;

 private:
  std::string CondicoesRetencao() const;

  TnFiltroAuditoriaReinf filtro_;
  fw::TnFraProgresso* progresso_;
};

class TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoEntrada
    : public TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento {
 public:
  using TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento;
  std::string DescricaoLancamento() const override { return "Pagamento de Outras Empresas"; }
  std::string NomeAuditoria() const override { return "Auditoria R-2010"; }
  std::string CampoChave() const override { return "CHAVELCTOFISENT"; }
  std::string ClasseCadastro() const override { return "TnHalmDMLctoFisEnt"; }
  std::string TabelaLancamento() const override { return "LCTOFISENT"; }
  std::string TabelaCFOP() const override { return "LCTOFISENTCFOP"; }
  std::string TabelaReferencia() const override { return "OUTRAEMPPGTO"; }
};

class TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoSaida
    : public TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento {
 public:
  using TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento::TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento;
  std::string DescricaoLancamento() const override { return "Notas Emitidas / Recebimentos"; }
  std::string NomeAuditoria() const override { return "Auditoria R-2020"; }
  std::string CampoChave() const override { return "CHAVELCTOFISSAI"; }
  std::string ClasseCadastro() const override { return "TnHalmDMLctoFisSai"; }
  std::string TabelaLancamento() const override { return "LCTOFISSAI"; }
  std::string TabelaCFOP() const override { return "LCTOFISSAICFOP"; }
  std::string TabelaReferencia() const override { return "RECEBIMENTO"; }
};

class TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento : public InItemAuditoria {
 public:
  TnItemAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento(int codigoEmpresa, std::int64_t chave,
                                                          std::string descricaoLancamento)
      : codigoEmpresa_(codigoEmpresa), chaveLctoFis_(chave), descrLcto_(std::move(descricaoLancamento)) {}

  std::string PegarDescricao() const override;
  std::int64_t PegarChave() const override { return chaveLctoFis_; }
  bool Conferir() override;
  void AtualizarCadastro() override;
  void AbrirCadastro() override;

  int CodigoEmpresa() const { return codigoEmpresa_; }
  void DefinirAuditor(std::shared_ptr<InAuditor> auditor, std::string campoChave, std::string cadastro);

 private:
  int codigoEmpresa_;
  std::int64_t chaveLctoFis_;
  std::string descrLcto_;
  std::string dmCadastro_;
  std::shared_ptr<InAuditor> auditor_;
  std::string fieldChaveLctoFis_;
};

}  // namespace ostrel
