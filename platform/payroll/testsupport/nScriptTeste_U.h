#pragma once
// What the procedure-script tests share: a calculation with a few known
// figures, and a script run against it for its results or its error.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nCalculoContratoTeste_U.h"
#include "platform/payroll/formulas/nScriptProcedimento_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll::teste {

// An error of the calculation itself, which scripts must let through.
struct EnFalhaCalculo : std::runtime_error {
  EnFalhaCalculo() : std::runtime_error("erro do cálculo") {}
};

// A calculation with a few known figures; it records the functions asked of it.
class TnContextoFalso : public ITnContextoCalculo {
 public:
  std::map<std::string, fw::TnDecimal, fw::TnMenorSemCaixa> variaveis{{"CargaHoraMensal", 220}, {"DiasFolga", 4}};
  std::map<std::string, fw::TnDecimal, fw::TnMenorSemCaixa> campos{{"X1", 7}};
  std::map<int, fw::TnDecimal> valores{{1, 3000}, {2, D("150.25")}};
  std::vector<std::string> chamadas;

  std::optional<fw::TnDecimal> Variavel(std::string_view nome) override { return Achar(variaveis, nome); }
  std::optional<fw::TnDecimal> CampoPersonalizado(std::string_view nome) override { return Achar(campos, nome); }
  fw::TnDecimal EventoValor(int c) override { return valores.count(c) ? valores[c] : fw::TnDecimal(0); }
  fw::TnDecimal EventoBase(int c) override { return fw::TnDecimal(c * 10); }
  fw::TnDecimal EventoReferencia(int c) override { return fw::TnDecimal(c * 60); }
  fw::TnDecimal EventoTipo(int c, int tipo) override { return fw::TnDecimal(c * 100 + tipo); }
  fw::TnDecimal HorasDiurnasSituacao(int s) override { return fw::TnDecimal(s + 1000); }
  fw::TnDecimal HorasNoturnasSituacao(int s) override { return fw::TnDecimal(s + 2000); }
  fw::TnDecimal DiasAfastamentoNoAno(int s) override { return fw::TnDecimal(s + 3000); }

  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo> args) override {
    chamadas.push_back(std::string(nome) + "/" + std::to_string(args.size()));
    if (fw::IguaisSemCaixa(nome, "BsCalcVlr")) return D("1500.50");
    if (fw::IguaisSemCaixa(nome, "BsCalcVlrHora")) return D("6.82");
    if (fw::IguaisSemCaixa(nome, "EstruturaEvento")) return std::string("97.10.05");
    if (fw::IguaisSemCaixa(nome, "DataPagamento")) return fw::TnData::DeAnoMesDia(2025, 6, 5);
    if (fw::IguaisSemCaixa(nome, "Falhar")) throw EnFalhaCalculo();
    // A stand-in tax: 7.5% of its one argument.
    if (fw::IguaisSemCaixa(nome, "INSSEmpregado") && args.size() == 1)
      return ArredondarCentavos(ComoDecimal(args[0]) * D("0.075"));
    // Echoes its argument, to see how values reach the calculation.
    if (fw::IguaisSemCaixa(nome, "Eco") && args.size() == 1) return args[0];
    return std::nullopt;
  }

 private:
  template <class M>
  static std::optional<fw::TnDecimal> Achar(const M& m, std::string_view nome) {
    const auto it = m.find(nome);
    return it == m.end() ? std::nullopt : std::optional<fw::TnDecimal>(it->second);
  }
};

// Procedure 12 against a fresh TnContextoFalso.
inline TnResultadoProcedimento Rodar(std::string_view script, TnResultadoProcedimento inicial = {},
                                     std::uint64_t limite = 1'000'000) {
  TnContextoFalso contexto;
  return TnScriptProcedimento::Compilar(12, script).Executar(contexto, inicial, limite);
}

inline EnScript ErroDe(std::string_view script, std::uint64_t limite = 1'000'000) {
  try {
    Rodar(script, {}, limite);
  } catch (const EnScript& e) {
    return e;
  }
  ADD_FAILURE() << "sem erro: " << script;
  return EnScript(0, 0, 0, "");
}

// Each script leaves its answer in ResultadoValor.
struct TnCasoValor {
  const char* script;
  const char* esperado;
};

struct TnCasoErro {
  const char* script;
  const char* problema;  // part of the message
  int linha;
  int coluna;
};

// Each script's ResultadoValor.
inline void ConferirValores(std::span<const TnCasoValor> casos) {
  for (const auto& [script, esperado] : casos) {
    SCOPED_TRACE(script);
    try {
      EXPECT_EQ(Rodar(script).valor, std::optional<fw::TnDecimal>(D(esperado)));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Each script's error: its problem holds the text, in procedure 12 at the line and column.
inline void ConferirErros(std::span<const TnCasoErro> casos) {
  for (const auto& [script, problema, linha, coluna] : casos) {
    SCOPED_TRACE(script);
    const EnScript e = ErroDe(script);
    EXPECT_NE(e.problema.find(problema), std::string::npos) << e.what();
    EXPECT_EQ(e.procedimento, 12);
    EXPECT_EQ(e.linha, linha) << e.what();
    EXPECT_EQ(e.coluna, coluna) << e.what();
  }
}

}  // namespace payroll::teste
