#include "nSenhaCifradaDelta_U.h"

#include "platform/bookkeeping/nCofreLocal_U.h"

namespace corvane {

using namespace fw;

void CifrarSenhaDoDelta(TnDelta& delta, TnUpdateKind kind, std::string_view coluna, std::string_view mascara,
                        const std::string& contexto, const std::function<std::string()>& guardadaEmClaro,
                        const std::function<void(const std::string& cifrada)>& gravar) {
  const int campo = delta.IndiceCampo(coluna);
  const TnValor digitada = delta.NewValue(campo);
  const std::string texto = digitada.EhNulo() ? std::string() : digitada.ComoString();
  const auto cifrar = [&](const std::string& clara) {
    return clara.empty() ? std::string() : bookkeeping::TnCofreLocal::Cifrar(clara, contexto);
  };
  if (kind == TnUpdateKind::ukInsert) {
    delta.SetNewValue(campo, TnValor(cifrar(texto)));
    return;
  }
  const bool nova = !texto.empty() && texto != mascara;
  gravar(cifrar(nova ? texto : guardadaEmClaro()));
  delta.SetNewValue(campo, delta.OldValue(campo));
}

}  // namespace corvane
