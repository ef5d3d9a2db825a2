#pragma once
// The checks a clearing (TnRuvDPLimparDebitoBase) runs on a subject before
// deleting its debts. Reads the clearing's period, panel and filters (its
// public properties and panel texts), its debt and credit tables by kind
// (GetNomeTabelaDebito, GetNomeTabelaCredito, GetCampoChaveDebito) and the
// INSS compensation sequences (INSSCOMP). Answers whether the subject may be
// cleared, whether credits are linked to its debts and whether a later
// compensation sequence exists; writes nothing.
namespace corvane {

class TnRuvDPLimparDebitoBase;

class TnVerificacaoLimpezaDebito {
 public:
  explicit TnVerificacaoLimpezaDebito(TnRuvDPLimparDebitoBase& limpeza) : l_(limpeza) {}

  // No generated debt of the subject stands: with `tipoGPS` 1 none after the
  // period's last month, else none of the subject's GPS kinds in that month.
  bool VerificarPeriodoExclusao(int empresa, int estab, int funcContr, int terc, int tipoGPS);
  // Credits are linked to the subject's debts of the period.
  bool VerificarPagamentoDebitos(int empresa, int estab, int funcContr, int terc);
  // A company GPS clearing: a later INSS compensation sequence exists.
  bool VerificarCompensacaoPosterior(int empresa, int estab);

 private:
  TnRuvDPLimparDebitoBase& l_;
};

}  // namespace corvane
