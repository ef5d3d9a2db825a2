/*
 * Decides, for one monitor run, whether event batches are created and sent, and ties that step
 * into the step factory. Processar builds three helpers carrying its own run keys, asks the query
 * helper whether to stop, then lets the creating and sending helpers work in that order.
 * Inicializar and Finalizar swap the factory entry in and back out.
 */
#include "nEnvioLoteEvento_U.h"

#include "nConsultarLoteEvento_U.h"
#include "nEnvioLoteEventoCriarLote_U.h"
#include "nEnvioLoteEventoEnviarLote_U.h"

namespace ostrel {

namespace {

template <class T>
std::unique_ptr<T> SubObjetoEnvioLote(const TnChavesExecucaoMonitor& chaves) {
  auto objeto = std::make_unique<T>();
  objeto->SetCodigoEmpresa(chaves.CodigoEmpresa());
  objeto->SetEscrituracao(chaves.Escrituracao());
  objeto->SetTipoAmbiente(chaves.TipoAmbiente());
  return objeto;
}

}  // namespace

TnEnvioLoteEvento::TnEnvioLoteEvento() = default;
// Defined here because the header only forward-declares the helper classes, and unique_ptr needs
// their complete types to delete them.
TnEnvioLoteEvento::~TnEnvioLoteEvento() = default;

void TnEnvioLoteEvento::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  FObjetoCriarLote = SubObjetoEnvioLote<TnEnvioLoteEventoCriarLote>(*this);
  FObjetoEnviarLote = SubObjetoEnvioLote<TnEnvioLoteEventoEnviarLote>(*this);
  FObjetoConsultarLote = SubObjetoEnvioLote<TnConsultarLoteEvento>(*this);
  // Drops the helpers on every way out, the early return and exceptions included, so none outlives
  // the run whose keys it holds.
  struct TnLiberar {
    TnEnvioLoteEvento& passo;
    ~TnLiberar() {
      passo.FObjetoCriarLote.reset();
      passo.FObjetoEnviarLote.reset();
      passo.FObjetoConsultarLote.reset();
    }
  } liberar{*this};
  if (FObjetoConsultarLote->TemLoteRejeitado() || FObjetoConsultarLote->ChegouLimiteLotes()) return;
  // Sending follows in both cases, so a batch created here goes out in the same run.
  if (!FObjetoEnviarLote->TemLoteParaEnviar()) FObjetoCriarLote->Processar();
  FObjetoEnviarLote->Processar();
}

}  // namespace ostrel

namespace nEnvioLoteEvento_U {
namespace {
ostrel::TnCriadorUtilitario gAnteriorEnvioLote;
}  // namespace
void Inicializar() {
  // Registrar hands back the creator it replaces; it is kept so that Finalizar can put it back.
  // The two calls must be paired, since Finalizar moves the saved value away.
  gAnteriorEnvioLote = ostrel::TnFabricaUtilitarioTransmissaoEventos::Registrar(
      ostrel::TnUtilitariosTransmissaoEventos::tUtilEnvioLotes, [] { return std::make_unique<ostrel::TnEnvioLoteEvento>(); });
}
void Finalizar() {
  ostrel::TnFabricaUtilitarioTransmissaoEventos::Registrar(ostrel::TnUtilitariosTransmissaoEventos::tUtilEnvioLotes,
                                                          std::move(gAnteriorEnvioLote));
}
}  // namespace nEnvioLoteEvento_U
