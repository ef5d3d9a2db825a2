/*
 * Maps a kind of registration number to its edit mask and offers that lookup to field expressions
 * under one registry name.
 */
#include "nFuncaoMascarasNumeros_U.h"

#include "nFuncoesExpressao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {
constexpr const char* kFuncaoMascaras = "PEGARMASCARAESPECIAIS";
constexpr const char* kMascaraCNPJNumerico = "99.999.999/9999-99";
}  // namespace

std::string PegarMascaraNumero(std::string_view tipo) {
  // Blanks around the kind are dropped and case is ignored, so " NTINSFEDCPF " still finds the CPF
  // mask.
  const std::string t(ApararEspacos(tipo));
  if (IguaisSemCaixa(t, "ntInsFedPIS")) return kMascaraPIS;
  if (IguaisSemCaixa(t, "ntInsFedCPF")) return kMascaraCPF;
  if (IguaisSemCaixa(t, "ntInsFedCNPJ")) return kMascaraCNPJNumerico;
  return {};
}

void RegistrarFuncaoMascarasNumeros() {
  FieldExpressionFunctions().RegisterFunction(
      kFuncaoMascaras, [](const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
        // A call without arguments reads as the empty text, matches no kind and so answers the
        // empty text.
        return TnValor(PegarMascaraNumero(ArgTexto(args, 0)));
      });
}

// Removal goes by name alone, whichever unit registered the function last.
void RemoverFuncaoMascarasNumeros() { FieldExpressionFunctions().UnregisterFunction(kFuncaoMascaras); }

}  // namespace fw
