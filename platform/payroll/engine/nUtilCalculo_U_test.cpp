#include "nUtilCalculo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {
namespace nUtilCalculo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// Company 1: monthly periods of 04/2025 (closed) and 05/2025 (open);
// 2: ended its activities on 31/03/2025; 3: no period at all.
class UtilCalculoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EMPRESA", "ESTAB"});
    // Another test of this program declares a PERIODOCALCULO of two columns:
    // the columns the check reads are created here.
    Conexao().Executar(
        "CREATE TABLE PERIODOCALCULO (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOPERCALCULO SMALLINT NOT NULL, "
        "CODIGOTIPOCALC SMALLINT NOT NULL, COMPET DATE NOT NULL, FECHADO CHAR(1), "
        "PRIMARY KEY (CODIGOEMPRESA, CODIGOPERCALCULO))");
    for (auto [codigo, nome] : {std::pair{1, "Alfa"}, {2, "Beta"}, {3, "Gama"}}) {
      Conexao().Executar("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, :N)",
                         {{"C", codigo}, {"N", nome}});
      Conexao().Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (:C, 1, :N)",
                         {{"C", codigo}, {"N", nome}});
    }
    Conexao().Executar("UPDATE ESTAB SET DATAENCERATIV = :D WHERE CODIGOEMPRESA = 2", {{"D", Dia(31, 3, 2025)}});
    Periodo(1, 1, Dia(1, 4, 2025), 1, "1");
    Periodo(1, 2, Dia(1, 5, 2025), 1, "0");
    Periodo(1, 3, Dia(1, 5, 2025), 8, "1");  // the advance of 05/2025, closed
    Periodo(2, 1, Dia(1, 3, 2025), 1, "0");
  }
  void Periodo(int empresa, int codigo, TnData compet, int tipo, const char* fechado) {
    Conexao().Executar(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, FECHADO) "
        "VALUES (:E, :P, :T, :C, :X)",
        {{"E", empresa}, {"P", codigo}, {"T", tipo}, {"C", compet}, {"X", fechado}});
  }
  struct Pedido {
    const char* empresas;
    int periodo = 0;
    TnData compet;
    char tipo = '1';
    TnTipoSimulado simulado = TnTipoSimulado::tsNenhum;
    bool exigir = false;
    int tipoCalc = 0;
  };
  // The returned text, or "erro: <message>".
  std::string Validar(const Pedido& p) {
    try {
      return TnruvUtilCalculo::Compartilhado().BuscarValidarEmpresaParaCalculo(
          p.empresas, p.periodo, p.compet, p.compet.FimDoMes(), {}, p.tipo, 0, p.simulado, p.exigir, p.tipoCalc);
    } catch (const EnEmpresaCalculo& e) {
      return std::string("erro: ") + e.what();
    }
  }
};

TEST_P(UtilCalculoTeste, RecusaComOMotivo) {
  using S = TnTipoSimulado;
  struct Caso {
    Pedido pedido;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"1", 0, Dia(1, 5, 2025)}, "1"},
      {{"1", 2, Dia(1, 5, 2025)}, "1"},
      {{"1", 0, Dia(1, 4, 2025)}, "erro: Empresa 1 - Alfa: o período de cálculo 1 (04/2025) está fechado"},
      {{"1", 1, Dia(1, 4, 2025)}, "erro: Empresa 1 - Alfa: o período de cálculo 1 (04/2025) está fechado"},
      {{"1", 0, Dia(1, 4, 2025), '1', S::tsSimulacao}, "1"},  // a simulation writes nothing
      {{"1", 0, Dia(1, 5, 2025), '1', S::tsNenhum, false, 8},
       "erro: Empresa 1 - Alfa: o período de cálculo 3 (05/2025) está fechado"},
      {{"1", 0, Dia(1, 6, 2025)},
       "erro: Empresa 1 - Alfa: não há período de cálculo do tipo 1 para a competência 06/2025"},
      {{"1", 9, Dia(1, 5, 2025)}, "erro: Empresa 1 - Alfa: período de cálculo 9 não cadastrado"},
      // A vacation receipt needs no period, and the month's closed period
      // does not stop it (it belongs to no monthly period): the company alone is checked.
      {{"3", 0, Dia(1, 5, 2025), '2'}, "3"},
      {{"1", 0, Dia(1, 4, 2025), '2'}, "1"},
      {{"1", 0, Dia(1, 4, 2025), '>'}, "1"},
      {{"3", 0, Dia(1, 5, 2025), '2', S::tsNenhum, true},
       "erro: Empresa 3 - Gama: não há período de cálculo do tipo 1 para a competência 05/2025"},
      {{"2", 0, Dia(1, 3, 2025)}, "2"},
      {{"2", 0, Dia(1, 4, 2025), '2'}, "erro: Empresa 2 - Beta: atividades encerradas em 31/03/2025"},
      {{"9", 0, Dia(1, 5, 2025)}, "erro: Empresa 9 não cadastrada"},
      {{"1;9", 0, Dia(1, 5, 2025)}, "erro: Empresa 9 não cadastrada"},
      {{"10-20", 0, Dia(1, 5, 2025)}, "erro: Nenhuma empresa cadastrada em 10-20"},
      {{"", 0, Dia(1, 5, 2025)}, "erro: Nenhuma empresa informada para o cálculo"},
      {{"1-3", 0, Dia(1, 5, 2025), '2'}, "erro: Empresa 2 - Beta: atividades encerradas em 31/03/2025"},
      {{"1;3", 0, Dia(1, 5, 2025), '2'}, "1;3"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Validar(c.pedido), c.esperado) << c.pedido.empresas << " " << c.pedido.compet.ParaTextoBR();
}

TEST_P(UtilCalculoTeste, IntervaloInvalidoNaoViraSQL) {
  std::string r = Validar({"1 OR 1=1", 0, Dia(1, 5, 2025)});
  EXPECT_EQ(r.rfind("erro: Empresas do cálculo: Intervalo inválido", 0), 0u) << r;
}

TAVIREL_NOS_DOIS_MOTORES(UtilCalculoTeste);

}  // namespace
}  // namespace nUtilCalculo_U_test
}  // namespace payroll
