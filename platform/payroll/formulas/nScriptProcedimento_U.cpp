#include "nScriptProcedimento_U.h"

#include <utility>

#include "nAnalisadorScript_U.h"
#include "nComandoScript_U.h"
#include "nExecucaoScript_U.h"
#include "nLexicoScript_U.h"

namespace payroll {

EnScript::EnScript(int procedimento_, int linha_, int coluna_, const std::string& problema_)
    : std::runtime_error("Procedimento " + std::to_string(procedimento_) + ": " + problema_ + " (linha " +
                         std::to_string(linha_) + ", coluna " + std::to_string(coluna_) + ")"),
      procedimento(procedimento_),
      linha(linha_),
      coluna(coluna_),
      problema(problema_) {}

TnScriptProcedimento::TnScriptProcedimento(int codigoProced, std::shared_ptr<const TnProgramaScript> programa)
    : codigoProced_(codigoProced), programa_(std::move(programa)) {}

TnScriptProcedimento TnScriptProcedimento::Compilar(int codigoProced, std::string_view texto) {
  try {
    auto programa = std::make_shared<TnProgramaScript>();
    script::AnalisarScript(script::LerLexemasScript(texto), *programa);
    return TnScriptProcedimento(codigoProced, std::move(programa));
  } catch (const script::ErroScript& e) {
    throw EnScript(codigoProced, e.pos.linha, e.pos.coluna, e.problema);
  }
}

TnResultadoProcedimento TnScriptProcedimento::Executar(ITnContextoCalculo& contexto,
                                                       const TnResultadoProcedimento& inicial,
                                                       std::uint64_t limitePassos) const {
  TnLimitesScript limites;
  limites.passos = limitePassos;
  return Executar(contexto, inicial, limites);
}

TnResultadoProcedimento TnScriptProcedimento::Executar(ITnContextoCalculo& contexto,
                                                       const TnResultadoProcedimento& inicial,
                                                       const TnLimitesScript& limites) const {
  script::TnExecucao ex(contexto, limites);
  ex.resultados = {inicial.valor, inicial.referencia, inicial.base};
  ex.variaveis.reserve(programa_->variaveis.size());
  for (const script::TnVariavel& v : programa_->variaveis) ex.variaveis.push_back(script::ValorInicial(v.tipo));
  try {
    script::RodarLista(programa_->comandos, ex);
  } catch (const script::ErroScript& e) {
    throw EnScript(codigoProced_, e.pos.linha, e.pos.coluna, e.problema);
  }
  return {ex.resultados[0], ex.resultados[1], ex.resultados[2]};
}

std::set<int> TnScriptProcedimento::EventosReferidos() const { return programa_->eventos; }

}  // namespace payroll
