#include "nCamadaESocialReal_U.h"

#include <memory>

#include "nCamadaESocial_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/modules/nPreparoContexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

class TnCamadaESocialReal : public ITnCamadaESocial {
 public:
  explicit TnCamadaESocialReal(TnContextoHost& contexto) : contexto_(contexto) {}

  void GravarOperacao(TnDMConexao&, const TnOperacaoESocial& op) override {
    TnPedidoOperacao pedido;
    pedido.codigoEmpresa = op.codigoEmpresa;
    pedido.tabela = op.tabela;
    pedido.evento = op.evento;
    pedido.operacao = OperacaoDoTipoAlteracao(op.tipoOperacao, op.campos);
    pedido.origem = op.modulo + (op.instancia.empty() || op.instancia == op.modulo ? "" : " (" + op.instancia + ")");
    pedido.descricao = op.descricao;
    pedido.campos = op.campos;
    // The module's key wins over a field of the same name.
    for (const auto& k : op.chave) {
      bool achou = false;
      for (auto& c : pedido.campos)
        if (IguaisSemCaixa(c.nome, k.nome)) {
          c.valor = k.valor;
          achou = true;
        }
      if (!achou) pedido.campos.push_back(k);
    }
    bookkeeping::GravarOperacao(eSocialRuv(contexto_), pedido);
  }

  // A table the layer knows an event for. A company without configuration
  // is enabled too: recording then fails with a message naming it.
  bool EventoHabilitado(int, const std::string& tabela) override {
    return !eSocialRuv(contexto_).EventoDaTabela(tabela, kOperacaoInclusao).empty() ||
           !eSocialRuv(contexto_).EventoDaTabela(tabela, kOperacaoAlteracao).empty();
  }

  // The examinations' and the worker conditions' SST events go out only from
  // the company's SST obligation and while its PPP/SST row sends them.
  bool EventoHabilitadoNaData(int codigoEmpresa, const std::string& tabela, TnData data) override {
    if (!EventoHabilitado(codigoEmpresa, tabela)) return false;
    if (IguaisSemCaixa(tabela, "FUNCEXAMEMED") || IguaisSemCaixa(tabela, "LAUDOMEDICOSSTFUNC"))
      return TneSocialUtil::EnviaEventosSST(codigoEmpresa, data);
    return true;
  }

  int TipoOperacao(TnUpdateKind kind) override { return TipoOperacaoPadrao(kind); }

 private:
  TnContextoHost& contexto_;
};

}  // namespace

void InstalarCamadaESocialReal(TnContextoHost& contexto) {
  InstalarCamadaESocial(contexto, std::make_unique<TnCamadaESocialReal>(contexto));
}

namespace {

// Every context the host connects records for real while this library is loaded.
const TnRegistroPreparoContexto kPreparoCamadaESocialReal(InstalarCamadaESocialReal);

}  // namespace

}  // namespace bookkeeping
