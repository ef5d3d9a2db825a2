#include "nRuvCursorTabelasSemFeriados_U.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace corvane {
namespace nRuvCursorTabelasSemFeriados_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }

// Holiday tables: 10 with a holiday in 2025, 11 with one in 2024 only, 12,
// 13, 15, 20 and 21 empty, all listing by date; 14 empty, not by date.
//   company 1: establishment 1 on table 10, 2 on 11 (ends 31/12/2999)
//   company 2: 1 on 12 ended on 01/03/2025, 2 on 13 ended on 28/02/2025
//   company 3: 1 on 14, 2 on 11, neither with an end of activity
//   company 4: 1 on 15 without an end; 2 without a holiday table
//   company 5: 1 on 12 ending on 02/03/2025
//   company 6: 1 on 10
//   companies 7, 8 and 9 (a processing group): 7 and 9 on 20, 8 on 21
class TabelasSemFeriadosTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESTAB", "CFGESTABRUV", "TABELAFERIADO", "FERIADO"});
    for (int t : {10, 11, 12, 13, 15, 20, 21}) Tabela(t, "1");
    Tabela(14, "0");
    Feriado(10, D(1, 5, 2025));
    Feriado(11, D(25, 12, 2024));
    const std::optional<TnData> semFim;
    Estab(1, 1, 10, D(31, 12, 2999));
    Estab(1, 2, 11, D(31, 12, 2999));
    Estab(2, 1, 12, D(1, 3, 2025));
    Estab(2, 2, 13, D(28, 2, 2025));
    Estab(3, 1, 14, semFim);
    Estab(3, 2, 11, semFim);
    Estab(4, 1, 15, semFim);
    Estab(4, 2, std::nullopt, semFim);
    Estab(5, 1, 12, D(2, 3, 2025));
    Estab(6, 1, 10, semFim);
    Estab(7, 1, 20, semFim);
    Estab(8, 1, 21, semFim);
    Estab(9, 1, 20, semFim);
  }
  void Tabela(int tabela, const char* detalha) {
    ExecutarSQLDireto("INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DETALHAFERIADO) VALUES (:T, :D)",
                      {tabela, detalha});
  }
  void Feriado(int tabela, TnData data) {
    ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (:T, :D)", {tabela, data});
  }
  void Estab(int empresa, int estab, std::optional<int> tabela, std::optional<TnData> fim) {
    std::map<std::string, TnValor> e{
        {"CODIGOEMPRESA", empresa}, {"CODIGOESTAB", estab}, {"NOMEESTAB", "Filial " + std::to_string(estab)}};
    if (fim) e["DATAENCERATIV"] = *fim;
    fw::teste::InserirLinhaMinima(Conexao(), "ESTAB", e);
    std::map<std::string, TnValor> cfg{{"CODIGOEMPRESA", empresa}, {"CODIGOESTAB", estab}};
    if (tabela) cfg["CODIGOTABFERESCALA"] = *tabela;
    fw::teste::InserirLinhaMinima(Conexao(), "CFGESTABRUV", cfg);
  }
  // The tables the cursor lists, "11;12;".
  static std::string Tabelas(TnRuvCursorTabelasSemFeriados& c) {
    std::string s;
    for (TMapTabelasSemFeriados& l : c) s += l.CODIGOTABFERESCALA->ComoString() + ";";
    return s;
  }
  // How many holidays a table has in a year.
  int QtdFeriados(int tabela, int ano) {
    return static_cast<int>(PegarQtdRegistro(Conexao(), "FERIADO", "*",
                                             "CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :I AND :F",
                                             {tabela, D(1, 1, ano), D(31, 12, ano)}));
  }
};

TEST_P(TabelasSemFeriadosTeste, AsTabelasSemFeriadoNoAnoDaCompetencia) {
  const struct {
    const char* empresas;
    TnData compet;
    const char* esperado;
    const char* porque;
  } kCasos[] = {
      {"1", D(1, 3, 2025), "11;", "table 10 has a holiday in 2025"},
      {"6", D(1, 3, 2025), "", "every establishment's table has a holiday in the year"},
      {"1", D(1, 3, 2024), "10;", "the competence's year decides: table 11 has 2024's"},
      {"2", D(1, 3, 2025), "", "ended on or before the competence"},
      {"5", D(1, 3, 2025), "12;", "ends after the competence"},
      {"3", D(1, 3, 2025), "11;", "no end of activity is active; table 14 does not list by date"},
      {"4", D(1, 3, 2025), "15;", "an establishment without a table is left out"},
      {" 1-3 ; 5 ", D(1, 3, 2025), "11;12;", "ranges, items and blanks; table 11 once"},
      {"1-9", D(1, 3, 2025), "11;12;15;20;21;", "every company"},
      {"", D(1, 3, 2025), "", "a blank list lists nothing"},
      {"99", D(1, 3, 2025), "", "a company without establishments"},
  };
  for (const auto& c : kCasos) {
    TnRuvCursorTabelasSemFeriados cursor(c.empresas, c.compet);
    EXPECT_EQ(Tabelas(cursor), c.esperado) << "'" << c.empresas << "' " << c.compet.ParaTextoBR() << ": " << c.porque;
  }
}

TEST_P(TabelasSemFeriadosTeste, ListaDeEmpresasSoPelaGramaticaDeIntervalos) {
  for (const char* lista : {"1 OR 1=1", "1;2) OR (1=1", "1-", "a", "1'--"}) {
    try {
      TnRuvCursorTabelasSemFeriados cursor(lista, D(1, 3, 2025), &Conexao());
      ADD_FAILURE() << "aceitou " << lista;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Intervalo inválido: ", 0), 0u) << lista << ": " << e.what();
    }
  }
  // The parsed codes reach the text as integer literals; the other values are bound.
  const std::string sql = TnRuvCursorTabelasSemFeriados::MontarSQL("1;3-5", TipoCon());
  EXPECT_NE(sql.find("BETWEEN 3 AND 5"), std::string::npos) << sql;
  for (const char* p : {":pDETALHAFERIADO", ":pDATAENCERRAMENTO", ":PDATAINI", ":PDATAFIM"})
    EXPECT_NE(sql.find(p), std::string::npos) << p;
  EXPECT_NE(sql.find("E.DATAENCERATIV IS NULL OR E.DATAENCERATIV > :pDATAENCERRAMENTO"), std::string::npos);
}

TEST_P(TabelasSemFeriadosTeste, EmpresaComFeriadosNaoPergunta) {
  TnEscopoRoteiro roteiro(Contexto());  // a question would find no answer
  TnChecagemFeriadosPeriodo checagem;
  checagem.Checar("6", D(1, 3, 2025));
  EXPECT_TRUE(roteiro->Perguntas().empty());
  EXPECT_FALSE(checagem.GerarFeriadosDecidido());
  EXPECT_EQ(checagem.AposAplicar(), 0);
}

TEST_P(TabelasSemFeriadosTeste, GrupoDeTresEmpresasPerguntaUmaVezEGeraAsDuasTabelas) {
  TnEscopoRoteiro roteiro(Contexto(), {kLegendaSimEContinuar});
  TnChecagemFeriadosPeriodo checagem(&Conexao());
  checagem.Checar("7-9", D(1, 3, 2025));
  ASSERT_EQ(roteiro->Perguntas().size(), 1u);
  const TnPergunta& p = roteiro->Perguntas()[0];
  EXPECT_EQ(p.texto,
            "Existem Tabelas de Feriados sem feriados cadastrados para o ano da competência nas configurações da "
            "Filial.\r\nDeseja Gerar as Tabelas de Feriados?");
  EXPECT_EQ(p.legendas, (std::vector<std::string>{"Sim e Continuar", "Não e Continuar", "Cancelar Cadastro"}));
  EXPECT_TRUE(checagem.GerarFeriadosDecidido());
  ASSERT_NE(checagem.Cursor(), nullptr);
  EXPECT_EQ(Tabelas(*checagem.Cursor()), "20;21;");

  EXPECT_EQ(checagem.AposAplicar(), 20);  // ten national holidays in each table, once
  EXPECT_EQ(QtdFeriados(20, 2025), 10);
  EXPECT_EQ(QtdFeriados(21, 2025), 10);
  EXPECT_EQ(QtdFeriados(20, 2026), 0);
  EXPECT_FALSE(checagem.GerarFeriadosDecidido());
  EXPECT_EQ(checagem.Cursor(), nullptr);
  EXPECT_FALSE(Conexao().InTransaction());

  // Nothing is missing now: the next save asks nothing and generates nothing.
  checagem.Checar("7-9", D(1, 4, 2025));
  EXPECT_EQ(roteiro->Perguntas().size(), 1u);
  EXPECT_EQ(checagem.AposAplicar(), 0);
  EXPECT_EQ(QtdFeriados(20, 2025), 10);
}

TEST_P(TabelasSemFeriadosTeste, NaoEContinuarNaoGeraEPerguntaDeNovo) {
  TnEscopoRoteiro roteiro(Contexto(), {kLegendaNaoEContinuar, kLegendaNaoEContinuar});
  TnChecagemFeriadosPeriodo checagem;
  checagem.Checar("7-9", D(1, 3, 2025));
  EXPECT_FALSE(checagem.GerarFeriadosDecidido());
  EXPECT_EQ(checagem.AposAplicar(), 0);
  EXPECT_EQ(QtdFeriados(20, 2025) + QtdFeriados(21, 2025), 0);
  checagem.Checar("7-9", D(1, 3, 2025));
  EXPECT_EQ(roteiro->Perguntas().size(), 2u);
  EXPECT_EQ(checagem.AposAplicar(), 0);
  EXPECT_EQ(QtdFeriados(20, 2025) + QtdFeriados(21, 2025), 0);
}

TEST_P(TabelasSemFeriadosTeste, CancelarCadastroInterrompe) {
  TnEscopoRoteiro roteiro(Contexto(), {kLegendaCancelarCadastro});
  TnChecagemFeriadosPeriodo checagem;
  try {
    checagem.Checar("1", D(1, 3, 2025));
    FAIL() << "seguiu depois de Cancelar Cadastro";
  } catch (const EnOperacaoCancelada& e) {
    EXPECT_EQ(std::string(e.what()), "Operação Cancelada pelo Usuário");
  }
  EXPECT_FALSE(checagem.GerarFeriadosDecidido());
  EXPECT_EQ(checagem.Cursor(), nullptr);
  EXPECT_EQ(checagem.AposAplicar(), 0);
  EXPECT_EQ(QtdFeriados(11, 2025), 0);
}

TEST_P(TabelasSemFeriadosTeste, FalhaAoGerarLimpaEDesfaz) {
  TnEscopoRoteiro roteiro(Contexto(), {kLegendaSimEContinuar});
  TnChecagemFeriadosPeriodo checagem;
  checagem.Checar("7-9", D(1, 3, 2025));
  // Table 21 goes away between the check and the apply: nothing is generated.
  ExecutarSQLDireto("DELETE FROM TABELAFERIADO WHERE CODIGOTABFERIADO = 21");
  EXPECT_THROW(checagem.AposAplicar(), std::invalid_argument);
  EXPECT_FALSE(checagem.GerarFeriadosDecidido());
  EXPECT_EQ(checagem.Cursor(), nullptr);
  EXPECT_EQ(QtdFeriados(20, 2025), 0);
  EXPECT_FALSE(Conexao().InTransaction());
}

TAVIREL_NOS_DOIS_MOTORES(TabelasSemFeriadosTeste);

}  // namespace
}  // namespace nRuvCursorTabelasSemFeriados_U_test
}  // namespace corvane
