#pragma once
// The cent correction of the contributions on rural purchases (services
// 9054 CP, 9055 RAT, 9056 SENAR of the payments to third parties): each
// payment's amounts are rounded on their own, so their sum may miss by some
// cents the contribution computed once on the gross value of all the
// payments that go into one GPS. For one company and competence, per group
// of purchase payments (GPS origin 2) of one option indicator and payment
// kind, the expected totals are computed and the difference is spread over
// the payments' service lines one cent at a time, in one transaction.
//
// The GPS calculation sets FCodigoEmpresa and FCompet and runs Executar on
// the context's instance (CorrecaoArredondamentoServicoTerc).
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kMsgErroAtualizarServicosTerc =
    "Ocorreu um erro no momento de atualizar os serviços dos Terceiros";

// The amounts of the three services (despite the names, values, not rates).
struct TnValorServico {
  fw::TnDecimal PercentPrevSocial;  // 9054
  fw::TnDecimal PercentRAT;         // 9055
  fw::TnDecimal PercentSENAR;       // 9056
  int IndOPCCP = 0;
  int TipoPgto = 0;
};

// One cent given to (or taken from) a payment's line of a service.
struct TnLancamentoServico {
  int codigoTerc = 0;
  int seq = 0;
  int codigoServico = 0;
  fw::TnDecimal passo;
};

class TnruvDPCorrecaoArredondamentoServicoTerc {
 public:
  TnruvDPCorrecaoArredondamentoServicoTerc();
  ~TnruvDPCorrecaoArredondamentoServicoTerc();

  int FCodigoEmpresa = 0;
  fw::TnData FCompet;

  // Corrects every purchase group of the company and competence. Throws
  // kMsgErroAtualizarServicosTerc when a group's updates fail; that group
  // is left as it was.
  void Executar();

  // What the last Executar applied, group after group, and the services it
  // had to leave alone, one line each for the company's item.
  const std::vector<TnLancamentoServico>& Lancamentos() const { return lancamentos_; }
  const std::vector<std::string>& Avisos() const { return avisos_; }

 private:
  struct TnPagamento {
    std::string chave;  // SEQ;CODIGOTERC;INDOPCCP;TIPOPAGAMENTO
    int codigoTerc = 0;
    int seq = 0;
    TnValorServico valores;
  };

  TnValorServico CalcularValoresServico();
  void CarregarServicos();
  void AtualizarServicos();
  void DistribuirDiferenca(int codigoServico, const fw::TnDecimal& diferenca);
  void Aplicar(const std::vector<TnLancamentoServico>& bloco);

  TnValorServico FValorTotalServico;
  std::vector<TnPagamento> FListaServico;  // in a stable order: third party, sequence
  std::vector<TnLancamentoServico> FBlock;
  std::unique_ptr<fw::TnClientDataSet> ACurPgtoTerc;
  std::vector<TnLancamentoServico> lancamentos_;
  std::vector<std::string> avisos_;
  fw::TnRegistroUtilitario registro_{this};
};

// The context's correction object, made on first use.
std::shared_ptr<TnruvDPCorrecaoArredondamentoServicoTerc> CorrecaoArredondamentoServicoTerc();

}  // namespace corvane
