#include "nAtribuicaoParametroTrabalhador_U.h"

#include <exception>
#include <string>

#include "nHistoricosFuncionarioCompleto_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace corvane {

using namespace fw;

namespace {
bool EhTextoParametroTrabalhador(TnTipoCampo t) {
  return t == TnTipoCampo::String || t == TnTipoCampo::FixedChar || t == TnTipoCampo::Memo;
}
bool EhInteiroParametroTrabalhador(TnTipoCampo t) {
  return t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt;
}
}  // namespace

TnValor ValorParaColunaTrabalhador(const TnValor& v, TnTipoCampo tipo, std::string_view campo, TnInconversivel regra) {
  if (v.EhNulo()) return v;
  if (EhTextoParametroTrabalhador(tipo)) {
    std::string t = v.ComoString();
    return t.empty() ? TnValor() : TnValor(std::move(t));
  }
  try {
    return v.Converter(TnDefTipo{.tipo = tipo});
  } catch (const std::exception&) {
    if (regra == TnInconversivel::Zero && EhInteiroParametroTrabalhador(tipo))
      return TnValor(0).Converter(TnDefTipo{.tipo = tipo});
    throw EnField(std::string(campo), "\"" + v.ComoString() + "\"" + kMsgValorNaoConverteINS);
  }
}

void AtribuirParametroTrabalhador(TnParametros& p, std::string_view parametro, const TnValor& v, TnTipoCampo tipo,
                                  std::string_view campo, TnInconversivel regra) {
  const TnValor valor = ValorParaColunaTrabalhador(v, tipo, campo, regra);
  if (valor.EhNulo())
    LimparParametroTrabalhador(p, parametro, tipo);
  else
    p.Adicionar(parametro, valor);
}

void LimparParametroTrabalhador(TnParametros& p, std::string_view parametro, TnTipoCampo tipo) {
  p.Nulo(parametro, tipo == TnTipoCampo::Nulo ? TnTipoCampo::String : tipo);
}

}  // namespace corvane
