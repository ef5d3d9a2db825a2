#include "nCamadaESocial_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr std::string_view kSender = "CamadaESocial";

// Until the eSocial layer is installed: nothing is recorded, every event is
// enabled (so the bases run their whole path) and the log says, once per
// kind of call, that the operations go nowhere.
class TnCamadaESocialAusente : public ITnCamadaESocial {
 public:
  void GravarOperacao(TnDMConexao&, const TnOperacaoESocial& operacao) override {
    AvisarUmaVez(gravarAvisado_, "nenhuma camada eSocial instalada: operações não são registradas (primeira: " +
                                     operacao.modulo + ", " + operacao.tabela + ")");
  }
  bool EventoHabilitado(int, const std::string&) override {
    AvisarUmaVez(eventoAvisado_, "nenhuma camada eSocial instalada: todos os eventos são tratados como habilitados");
    return true;
  }
  int TipoOperacao(TnUpdateKind kind) override {
    AvisarUmaVez(tipoAvisado_, "nenhuma camada eSocial instalada: tipo de operação pela forma padrão");
    return TipoOperacaoPadrao(kind);
  }

 private:
  static void AvisarUmaVez(bool& avisado, const std::string& texto) {
    if (avisado) return;
    avisado = true;
    Logar(TnNivelLog::Info, kSender, texto);
  }
  bool gravarAvisado_ = false, eventoAvisado_ = false, tipoAvisado_ = false;
};

// The context's slot: the installed layer, or the default one made on first use.
struct TnSlotCamadaESocial {
  std::unique_ptr<ITnCamadaESocial> instalada;
  std::unique_ptr<ITnCamadaESocial> ausente;
};

}  // namespace

const TnValor* ValorCampoOperacao(const std::vector<TnCampoOperacao>& campos, std::string_view nome) {
  for (const auto& c : campos)
    if (IguaisSemCaixa(c.nome, nome)) return &c.valor;
  return nullptr;
}

int TipoOperacaoPadrao(TnUpdateKind kind) {
  switch (kind) {
    case TnUpdateKind::ukInsert:
      return kOperacaoInclusao;
    case TnUpdateKind::ukDelete:
      return kOperacaoExclusao;
    case TnUpdateKind::ukModify:
      break;
  }
  return kOperacaoAlteracao;
}

ITnCamadaESocial& CamadaESocial(TnContextoHost& contexto) {
  auto& slot = contexto.Servico<TnSlotCamadaESocial>();
  if (slot.instalada) return *slot.instalada;
  if (!slot.ausente) slot.ausente = std::make_unique<TnCamadaESocialAusente>();
  return *slot.ausente;
}

void InstalarCamadaESocial(TnContextoHost& contexto, std::unique_ptr<ITnCamadaESocial> camada) {
  contexto.Servico<TnSlotCamadaESocial>().instalada = std::move(camada);
}

}  // namespace bookkeeping
