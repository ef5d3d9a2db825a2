#include "nMovimentoRescisao_U.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/formulas/nFormulaFolha_U.h"
#include "nPrecoLancamento_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/formulas/nScriptProcedimento_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

// What a procedure may read while a termination movement is priced: the
// bases of the item's value and the item's rate; nothing of other items.
class TnContextoMovimentoRescisao : public ITnContextoCalculo {
 public:
  explicit TnContextoMovimentoRescisao(const TnPrecoMovimentoRescisao& m) : m_(m) {}
  std::optional<TnDecimal> Variavel(std::string_view nome) override {
    if (IguaisSemCaixa(nome, "ValorCalculo")) return m_.valorCalculo;
    return std::nullopt;
  }
  std::optional<TnDecimal> CampoPersonalizado(std::string_view) override { return std::nullopt; }
  TnDecimal EventoValor(int codigo) override { throw Fora(codigo); }
  TnDecimal EventoBase(int codigo) override { throw Fora(codigo); }
  TnDecimal EventoReferencia(int codigo) override { throw Fora(codigo); }
  TnDecimal EventoTipo(int codigo, int) override { throw Fora(codigo); }
  TnDecimal HorasDiurnasSituacao(int) override { throw Fora(0); }
  TnDecimal HorasNoturnasSituacao(int) override { throw Fora(0); }
  TnDecimal DiasAfastamentoNoAno(int) override { throw Fora(0); }
  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo>) override {
    if (IguaisSemCaixa(nome, "BsCalcVlrHora")) return TnValorCalculo(m_.salarioHora);
    if (IguaisSemCaixa(nome, "BsCalcVlr")) return TnValorCalculo(m_.salario);
    return std::nullopt;
  }

 private:
  EnRegraFolha Fora(int codigo) const {
    return EnRegraFolha("O procedimento do evento " + std::to_string(m_.codigoEvento) + " lê " +
                        (codigo ? "o evento " + std::to_string(codigo) : std::string("as horas do mês")) +
                        ", que a rescisão não calcula: informe o valor do movimento.");
  }
  const TnPrecoMovimentoRescisao& m_;
};

std::string TextoProcedimento(TnDMConexao& con, int codigoProced) {
  if (codigoProced <= 0) return {};
  auto ds = con.Abrir("SELECT DETALHPROCED FROM PROCEDIMENTO WHERE CODIGOPROCED = :P", {{"P", codigoProced}}, 1);
  return ds->IsEmpty() || ds->Fields(0).EhNulo() ? std::string() : ds->Fields(0).ComoString();
}

}  // namespace

TnDecimal PrecificarMovimentoRescisao(TnDMConexao& con, const TnPrecoMovimentoRescisao& m) {
  const std::string texto = TextoProcedimento(con, m.codigoProced);
  if (texto.find_first_not_of(" \t\r\n") == std::string::npos)
    return ArredondarCentavos(
        PrecificarLancamento(m.tipoReferencia, m.valorCalculo, m.referencia, m.salario, m.salarioHora).valor);
  const TnScriptProcedimento script = TnScriptProcedimento::Compilar(m.codigoProced, texto);
  TnContextoMovimentoRescisao contexto(m);
  TnResultadoProcedimento inicial;
  inicial.referencia = m.referencia;
  inicial.valor = TnDecimal();
  inicial.base = TnDecimal();
  try {
    const TnResultadoProcedimento r = script.Executar(contexto, inicial);
    return ArredondarCentavos(r.valor.value_or(TnDecimal()));
  } catch (const EnScript& e) {
    throw EnRegraFolha("Evento " + std::to_string(m.codigoEvento) + ": " + e.what());
  }
}

}  // namespace payroll
