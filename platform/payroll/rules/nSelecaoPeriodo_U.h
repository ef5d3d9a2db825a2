#pragma once
// The suite's payroll routines the selection calls around a company and
// period becoming active: the company manager's general configuration check,
// the record of the company's selected period, and the notification check.
#include <functional>
#include <vector>

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace payroll {

// The company manager's general configuration of a company: its EMPRESA row
// and its head office (establishment 1).
bool EmpresaConfiguradaGerenciador(int codigoEmpresa);

// Records the period as the company's selected one (CFGEMPRESARUV's current
// period), in transaction 1. A period the company does not have, or a
// company without payroll configuration, records nothing.
void SelecionarPerCalculo(int codigoEmpresa, int codigoPerCalculo);

// Whether a company has notifications waiting. The sources register their
// check per context; without any nothing is waiting.
class TnNotificacaoRuv {
 public:
  using TnVerificador = std::function<bool(int codigoEmpresa)>;
  void AdicionarVerificador(TnVerificador verificador);
  bool VerificarNotificacoes(int codigoEmpresa) const;

 private:
  std::vector<TnVerificador> verificadores_;
};
// The current context's notification object.
TnNotificacaoRuv& nUtilNotificacaoRuv();

inline constexpr const char* kClasseConsultaNotificacao = "TnruvDPConsultaNotificacao";

// After a confirmed selection: when the company has notifications, runs the
// notification query process (created by name, instance suffix
// "SelecaoFiltro") for today and frees it, also on failure. A host without
// that process registered skips it. Returns whether the process ran.
bool ConsultarNotificacoesSelecao(int codigoEmpresa);

}  // namespace payroll
