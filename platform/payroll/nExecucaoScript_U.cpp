/*
 * Gives script variables their starting value and converts assigned values to the declared type,
 * so a variable keeps one kind of value throughout a run.
 */
#include "nExecucaoScript_U.h"

namespace fw::folha::script {

namespace {

const char* NomeTipoVariavel(TnTipoVariavel tipo) {
  // Indexed by the enum's value, so the names must stay in the order of TnTipoVariavel's
  // enumerators.
  static constexpr const char* kNomes[] = {"Double", "Integer", "String", "Boolean", "TDateTime"};
  return kNomes[static_cast<int>(tipo)];
}

}  // namespace

TnValorScript ValorInicial(TnTipoVariavel tipo) {
  switch (tipo) {
    case TnTipoVariavel::Texto: return std::string();
    case TnTipoVariavel::Logico: return false;
    case TnTipoVariavel::Data: return TnDataHora();
    // Numero and Inteiro both land here, as both are held as TnDecimal.
    default: return TnDecimal(0);
  }
}

TnValorScript ConverterParaTipo(TnTipoVariavel tipo, TnValorScript v, const TnPos& pos, const std::string& nome) {
  const std::string onde = "a variável '" + nome + "' (" + NomeTipoVariavel(tipo) + ")";
  switch (tipo) {
    case TnTipoVariavel::Numero:
      // A date assigned to a number is stored as its serial.
      if (const auto* d = std::get_if<TnDataHora>(&v)) return SerialDeData(*d);
      return ComoNumero(v, pos, onde);
    case TnTipoVariavel::Inteiro: return TnDecimal(ComoInteiro(v, pos, onde));
    case TnTipoVariavel::Texto: ComoTextoScript(v, pos, onde); return v;
    case TnTipoVariavel::Logico: return ComoLogico(v, pos, onde);
    case TnTipoVariavel::Data: return ComoDataScript(v, pos, onde);
  }
  return v;
}

}  // namespace fw::folha::script
