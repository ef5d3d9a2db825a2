#include "nRuvDMVale_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMVale_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company: contract 1's advance of 10/04/2025 (type 1, 100,00 in
// three instalments from 04/2025) and its calculated payroll of 03/2025.
// The cases add the types they need: 5 a normal advance with income tax,
// 98 a vacation advance without it, 40 a payroll loan (eConsignado).
class RuvDMValeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The demo's worker-credit loan (03/2025, for the loan reports) stays
    // out of the cases: they start from the plain advance alone.
    Conexao().Executar(
        "DELETE FROM VALEPARCELA WHERE EXISTS (SELECT 1 FROM VALE V WHERE V.CODIGOEMPRESA = VALEPARCELA.CODIGOEMPRESA "
        "AND V.CODIGOFUNCCONTR = VALEPARCELA.CODIGOFUNCCONTR AND V.DATAVALE = VALEPARCELA.DATAVALE AND V.SEQ = "
        "VALEPARCELA.SEQ AND V.EHECONSIGNADO = 1)");
    Conexao().Executar("DELETE FROM VALE WHERE EHECONSIGNADO = 1");
    Tipo(5, "Vale Normal", 0, "1");
    Tipo(98, "Adiantamento de Férias", 0, "0");
    Tipo(40, "Consignado", 1, "0");
  }

  void Tipo(int codigo, const char* descricao, int tpDesc, const char* possuiIRRF) {
    Semear("TIPOVALE", {{"CODIGOTIPOVALE", codigo},
                        {"DESCRTIPOVALE", descricao},
                        {"TPDESC", tpDesc},
                        {"CODIGOEVENTO", 65},
                        {"DESCONTARESCISAO", 2},
                        {"POSSUIIRRF", possuiIRRF}});
  }
  // An advance written by hand (no instalments).
  void Vale(int contrato, const char* data, int seq, int tipo, const char* liquido, int origem = 2) {
    Semear("VALE", {{"CODIGOEMPRESA", 1},
                    {"CODIGOFUNCCONTR", contrato},
                    {"DATAVALE", fw::teste::Data(data)},
                    {"SEQ", seq},
                    {"CODIGOTIPOVALE", tipo},
                    {"ORIGEMDADO", origem},
                    {"VALORBRUTO", fw::teste::Dec(liquido)},
                    {"DESCONTOIR", fw::teste::Dec("0")},
                    {"VALORLIQUIDO", fw::teste::Dec(liquido)},
                    {"NUMEROPARCELA", 1},
                    {"COMPETINICIAL", fw::teste::Data(data).InicioDoMes()},
                    {"EMPRESTIMOGARANTIAFGTS", "0"},
                    {"EHECONSIGNADO", tipo == 40 ? 1 : 0}});
  }
  void Parcela(int contrato, const char* data, int seq, const char* compet, const char* valor, int status = 1) {
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", contrato},
                           {"DATAVALE", fw::teste::Data(data)},
                           {"SEQ", seq},
                           {"NROPARCELA", 1},
                           {"COMPET", fw::teste::Data(compet)},
                           {"TIPODESCONTO", status},
                           {"VALORPARCELA", fw::teste::Dec(valor)},
                           {"ORIGEMDADO", 2}});
  }
  // A calculated advance discount (structure 01.02.05) in the period of
  // 04/2025 for contract 1.
  void DescontoCalculadoEmAbril() {
    Semear("EVENTO", {{"CODIGOEVENTO", 990}, {"DESCREVENTO", "Desconto de Vale"}, {"CODIGOESTRUT", "01.02.05"}});
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1},
                             {"CODIGOPERCALCULO", 2},
                             {"CODIGOFUNCCONTR", 1},
                             {"CODIGOEVENTO", 990},
                             {"VALOREVENTO", fw::teste::Dec("33.33")}});
  }

  // "estab contract movement date seq value situation origin;" of the
  // advance's debts.
  std::string DebitosDoVale(int contrato, const char* data) {
    return Linhas(std::string("SELECT CODIGOESTAB, TIPOMOVIMENTO, SEQVALE, CAST(VALORDEBITO AS VARCHAR(20)), "
                                "SITUACAODEBITO, ORIGEMDADO FROM DEBITOFOLHA WHERE CODIGOEMPRESA = 1 AND "
                                "CODIGOFUNCCONTR = ") +
                    std::to_string(contrato) + " AND DATAVALE = '" + data + "' ORDER BY CHAVEDEBITOFOLHA");
  }
  std::string IRRFDoVale(int contrato, const char* data) {
    return Linhas(std::string("SELECT SEQ, SEQVALE, CAST(BASEIRRF AS VARCHAR(20)), CAST(VALORIRRF AS VARCHAR(20)), "
                                "CODIGOIMPOSTO, CODIGOTIPOCALC, CODIGOESTAB, TIPOIRRF FROM IRRFFOLHA WHERE "
                                "CODIGOEMPRESA = 1 AND ORIGEMIRRF = 4 AND CODIGOFUNCCONTR = ") +
                    std::to_string(contrato) + " AND DATAVALE = '" + data + "' ORDER BY SEQ");
  }
  std::string AfastamentosDoVale(int contrato) {
    return Linhas(std::string("SELECT CAST(DATAAFAST AS VARCHAR(10)), CAST(DATATERMINO AS VARCHAR(10)), CODIGOSIT, "
                                "ORIGEMDADO, ENVIARDATATERMINOESOCIAL FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND "
                                "CODIGOFUNCCONTR = ") +
                    std::to_string(contrato) + " AND CODIGOSIT = 16 ORDER BY DATAAFAST, SEQ");
  }

  TnRuvDMVale& Modulo() { return Abrir<TnRuvDMVale>("TnRuvDMVale"); }

  static void Novo(TnRuvDMVale& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static void Localizar(TnRuvDMVale& dm, int contrato, const char* data, int seq) {
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ",
                                           {TnValor(1), TnValor(contrato), TnValor(fw::teste::Data(data)), TnValor(seq)}));
  }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    if (f.EhNulo()) return "";
    if (f.DataType() == TnTipoCampo::Date) return f.ComoData().ParaTextoBR();
    if (f.DataType() == TnTipoCampo::FMTBCD) return f.ComoDecimal().ParaTextoBR(2, false);
    return f.ComoString();
  }
  // "competence value status number;" of an advance's instalments.
  std::string Parcelas(int contrato, const char* data, int seq) {
    std::string s;
    auto r = Conexao().Abrir(
        "SELECT COMPET, VALORPARCELA, TIPODESCONTO, NROPARCELA FROM VALEPARCELA WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOFUNCCONTR = :C AND DATAVALE = :D AND SEQ = :S ORDER BY COMPET",
        {{"C", contrato}, {"D", fw::teste::Data(data)}, {"S", seq}});
    for (; !r->Eof(); r->Next())
      s += r->Fields(0).ComoData().ParaTextoMesAno() + " " + r->Fields(1).ComoDecimal().Arredondar(2).ParaTexto() +
           " " + r->Fields(2).ComoString() + " " + r->Fields(3).ComoString() + ";";
    return s;
  }
};

TEST_P(RuvDMValeTeste, ClasseNoMenuDosVales) {
  auto& dm = Modulo();
  const TnFatosClasse* fatos = dm.FatosClasse();
  ASSERT_NE(fatos, nullptr);
  EXPECT_EQ(std::string(fatos->categoria.caminho), "04 Cálculo\\060 Vales");
  EXPECT_EQ(fatos->caption, "Vales");
  EXPECT_EQ(fatos->ordem, 20);
  EXPECT_TRUE(fatos->web);
  EXPECT_EQ(dm.PegarTipoObjeto(), 1);
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;DataDem_MAIORIGUAL;COMPET_MAIORIGUAL;COMPET_MENORIGUAL");
  // The instalments show under the advance when their module is installed.
  const bool parcelas = nFindClass(kClasseValeParcela) != nullptr;
  ASSERT_EQ(dm.InfoDetalhes().size(), parcelas ? 1u : 0u);
  if (parcelas) {
    EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, kCamposLigacaoValeParcela);
  }
  EXPECT_NE(dm.ActionsDataSet().FindAction(std::string("act") + kBotaoConferirParcelas), nullptr);
}

TEST_P(RuvDMValeTeste, FuncoesDeExpressao) {
  struct Caso {
    const char* funcao;
    const char* argumento;
    const char* esperado;  // the answer as a registered function's argument text; "(nulo)" for none
  } casos[] = {
      {kFuncaoVerificaTipoValeEConsignado, "40", "1"},
      {kFuncaoVerificaTipoValeEConsignado, "5", "0"},
      {kFuncaoVerificaTipoValeEConsignado, "", "0"},
      {kFuncaoTipoValePossuiIRRF, "5", "1"},
      {kFuncaoTipoValePossuiIRRF, "98", "0"},
      {kFuncaoTipoValePossuiIRRF, "", "(nulo)"},
      {kFuncaoInicioMes, "17/03/2025", "01/03/2025"},
      {kFuncaoInicioMes, "", "(nulo)"},
  };
  TnLinhaExpressaoValores linha(&Contexto());
  for (const Caso& c : casos) {
    auto f = FieldExpressionFunctions().PegarFuncao(c.funcao);
    ASSERT_NE(f, nullptr) << c.funcao;
    const TnValor v = (*f)({c.argumento}, linha);
    EXPECT_EQ(v.EhNulo() ? std::string("(nulo)") : TextoArgumento(v), c.esperado) << c.funcao << "(" << c.argumento << ")";
  }
}

// A new advance: one instalment, typed origin, and its first competence
// from the advance date (type 98 with an acquisition period: the date
// itself, shown whole).
TEST_P(RuvDMValeTeste, NovoValePropoeCompetenciaInicial) {
  struct Caso {
    const char* tipo;
    const char* dataInicial;
    const char* competInicial;
    const char* formato;
  } casos[] = {
      {"5", "", "01/03/2025", "mm/yyyy"},
      {"98", "01/02/2024", "17/03/2025", "dd/mm/yyyy"},
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"CODIGOTIPOVALE", c.tipo}, {"DATAVALE", "17/03/2025"}};
    if (*c.dataInicial) campos.push_back({"DATAINICIAL", c.dataInicial});
    Novo(dm, campos);
    EXPECT_EQ(Texto(dm, "COMPETINICIAL"), c.competInicial) << c.tipo;
    EXPECT_EQ(dm.nClientDataSet().FieldByName("COMPETINICIAL").DisplayFormat, c.formato) << c.tipo;
    EXPECT_EQ(Texto(dm, "NUMEROPARCELA"), "1");
    EXPECT_EQ(Texto(dm, "ORIGEMDADO"), "2");
    EXPECT_EQ(TextoStatus(dm, kStatusOrigemDado).texto, "Digitado");
    EXPECT_EQ(TextoStatus(dm, kStatusOrigemDado).campo, "SEQ");
    // A normal advance's fields, not a loan's.
    EXPECT_EQ(Texto(dm, "EHECONSIGNADO"), "0");
    for (const char* campo : {"VALORBRUTO", "NUMEROPARCELA", "COMPETINICIAL", "NUMERODCTO"})
      EXPECT_TRUE(dm.CampoEditavel(campo)) << campo;
    for (const char* campo : {"INSTFINANC", "NRDOC", "COMPETENCIAINICIODESCONTO", "VALORPARCELA"})
      EXPECT_FALSE(dm.CampoEditavel(campo)) << campo;
    dm.Cancelar();
  }
}

// The next sequence of the contract and date, whatever was proposed before
// they were typed.
TEST_P(RuvDMValeTeste, SequenciaDentroDoContratoEData) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAVALE", "10/04/2025"}});
  EXPECT_EQ(Texto(dm, "SEQ"), "2");
  DigitarCampo(dm, "DATAVALE", "11/04/2025");
  EXPECT_EQ(Texto(dm, "SEQ"), "1");
  dm.Cancelar();
}

// The net value follows; a type without income tax withholds nothing on a
// new advance.
TEST_P(RuvDMValeTeste, LiquidoEDescontoIR) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "17/05/2025"}, {"VALORBRUTO", "100,00"},
            {"DESCONTOIR", "15,00"}});
  EXPECT_EQ(Texto(dm, "VALORLIQUIDO"), "85,00");
  EXPECT_TRUE(dm.CampoEditavel("DESCONTOIR"));
  DigitarCampo(dm, "CODIGOTIPOVALE", "98");
  EXPECT_EQ(Texto(dm, "DESCONTOIR"), "0,00");
  EXPECT_EQ(Texto(dm, "VALORLIQUIDO"), "100,00");
  EXPECT_FALSE(dm.CampoEditavel("DESCONTOIR"));
  dm.Cancelar();
}

// A loan's checks, in the fields they name.
TEST_P(RuvDMValeTeste, ChecagensDoEmprestimo) {
  Semear("BANCOSESOCIAL", {{"CODIGO", "001"}, {"DESCRICAO", "Banco do Brasil"}});
  Semear("BANCOSESOCIAL", {{"CODIGO", "1234"}, {"DESCRICAO", "Banco de quatro dígitos"}});
  struct Caso {
    const char* inicioDesconto;
    const char* fimDesconto;
    const char* inicioContrato;
    const char* fimContrato;
    const char* banco;
    std::string erro;
  } casos[] = {
      {"12/2025", "11/2025", "01/11/2025", "30/10/2026", "001",
       std::string("COMPETENCIAINICIODESCONTO: ") + kMsgDataInvalidaRevise},
      {"11/2025", "02/2026", "20/11/2025", "05/11/2025", "001", ""},
      {"11/2025", "02/2026", "05/11/2025", "20/11/2025", "001", ""},
      {"11/2025", "02/2026", "01/12/2025", "30/11/2025", "001", std::string("DATAINICIOCONTRAT: ") + kMsgDataInvalidaRevise},
      {"11/2025", "02/2026", "01/11/2025", "30/10/2026", "1234", std::string("INSTFINANC: ") + kMsgInstFinancTresDigitos},
  };
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  int dia = 1;
  for (const Caso& c : casos) {
    const std::string data = (dia < 10 ? "0" : "") + std::to_string(dia) + "/11/2025";
    ++dia;
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"},
                             {"CODIGOTIPOVALE", "40"},
                             {"DATAVALE", data},
                             {"INSTFINANC", c.banco},
                             {"NRDOC", "CT-1"},
                             {"DATAINICIOCONTRAT", c.inicioContrato},
                             {"DATAFIMCONTRATO", c.fimContrato},
                             {"COMPETENCIAINICIODESCONTO", c.inicioDesconto},
                             {"COMPETENCIAFIMDESCONTO", c.fimDesconto},
                             {"VALORPARCELA", "250,00"}});
                dm.Gravar();
              }),
              c.erro)
        << c.inicioDesconto << " " << c.inicioContrato << " " << c.banco;
  }
  // A saved loan: no gross or net value, no instalments generated here.
  EXPECT_EQ(Linhas("SELECT EHECONSIGNADO, VALORBRUTO, VALORLIQUIDO FROM VALE WHERE CODIGOTIPOVALE = 40 AND "
                   "DATAVALE = '2025-11-02'"),
            "1,0.00,0.00;");
  EXPECT_EQ(Parcelas(1, "02/11/2025", 1), "");
}

TEST_P(RuvDMValeTeste, BancoDeAteTresDigitos) {
  for (auto [codigo, valido] : {std::pair{"001", true}, std::pair{"1", true}, std::pair{"999", true},
                                std::pair{"0001", true}, std::pair{"1234", false}, std::pair{"12a", false}})
    EXPECT_EQ(InstFinancValida(codigo), valido) << codigo;
}

// From November to February: four instalments of 250,00 for the service.
TEST_P(RuvDMValeTeste, EmprestimoDeNovembroAFevereiro) {
  EXPECT_EQ(MesesDoEmprestimo(fw::teste::Data("01/11/2025"), fw::teste::Data("01/02/2026")), 4);
  EXPECT_EQ(MesesDoEmprestimo(fw::teste::Data("01/03/2025"), fw::teste::Data("01/03/2025")), 1);
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOFUNCCONTR", "1"},
            {"CODIGOTIPOVALE", "40"},
            {"DATAVALE", "03/11/2025"},
            {"COMPETENCIAINICIODESCONTO", "11/2025"},
            {"COMPETENCIAFIMDESCONTO", "02/2026"},
            {"VALORPARCELA", "250,00"}});
  EXPECT_EQ(Texto(dm, "EHECONSIGNADO"), "1");
  for (const char* campo : {"VALORBRUTO", "NUMEROPARCELA", "COMPETINICIAL", "NUMERODCTO"})
    EXPECT_FALSE(dm.CampoEditavel(campo)) << campo;
  const auto p = dm.ParametrosVale();
  EXPECT_EQ(p->NumeroParcela(), 4);
  EXPECT_EQ(p->ValorLiquido(), fw::teste::Dec("1000.00"));
  EXPECT_EQ(p->CompetInicial(), fw::teste::Data("01/11/2025"));
  EXPECT_EQ(p->CompetFinal(), fw::teste::Data("01/02/2026"));
  dm.Cancelar();
}

TEST_P(RuvDMValeTeste, OperacaoDoImpostoDeRenda) {
  struct Caso {
    bool inserindo;
    const char* antigo;
    const char* novo;
    TIRVale esperado;
  } casos[] = {
      {true, "0", "15.00", TIRVale::irIns},   {true, "0", "0", TIRVale::irNenhum},
      {false, "0", "15.00", TIRVale::irIns},  {false, "15.00", "0", TIRVale::irDel},
      {false, "15.00", "20.00", TIRVale::irNenhum}, {false, "0", "0", TIRVale::irNenhum},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DecidirOperacaoIRVale(c.inserindo, fw::teste::Dec(c.antigo), fw::teste::Dec(c.novo)), c.esperado)
        << c.inserindo << " " << c.antigo << " " << c.novo;
  // Edits of a saved advance, each against what the last one stored.
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "05/05/2025"},
                           {"VALORBRUTO", "100,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(dm.OperacaoIRVale(), TIRVale::irNenhum);
  for (auto [desconto, esperado] : {std::pair{"15,00", TIRVale::irIns}, std::pair{"20,00", TIRVale::irNenhum},
                                    std::pair{"0,00", TIRVale::irDel}}) {
    Localizar(dm, 2, "05/05/2025", 1);
    dm.nClientDataSet().Edit();
    DigitarCampo(dm, "DESCONTOIR", desconto);
    dm.nClientDataSet().Post();
    EXPECT_EQ(dm.OperacaoIRVale(), esperado) << desconto;
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  }
}

// Only the vacation types keep an acquisition period; an imported advance
// changed by a person becomes an adjustment.
TEST_P(RuvDMValeTeste, TipoComumLimpaDatasDeFeriasEImportadoViraAjuste) {
  Vale(1, "12/05/2025", 1, 98, "300.00", 3);
  Conexao().Executar(
      "UPDATE VALE SET DATAINICIAL = '2024-02-01', DATAINICIALFERIAS = '2025-05-12' WHERE CODIGOFUNCCONTR = 1 "
      "AND DATAVALE = '2025-05-12'");
  auto& dm = Modulo();
  Localizar(dm, 1, "12/05/2025", 1);
  EXPECT_EQ(TextoStatus(dm, kStatusOrigemDado).texto, "Importado");
  dm.nClientDataSet().Edit();
  // The key of a saved advance stays.
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "DATAVALE", "13/05/2025"); }).rfind("DATAVALE: ", 0), 0u);
  DigitarCampo(dm, "CODIGOTIPOVALE", "5");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOVALE, ORIGEMDADO, COALESCE(CAST(DATAINICIAL AS VARCHAR(10)), '-'), "
                   "COALESCE(CAST(DATAINICIALFERIAS AS VARCHAR(10)), '-') FROM VALE WHERE CODIGOFUNCCONTR = 1 AND "
                   "DATAVALE = '2025-05-12'"),
            "5,4,-,-;");
}

// A new advance whose first competence a payroll calculated (the demo's
// March) asks once whether that payroll discounted it; April is not
// calculated.
TEST_P(RuvDMValeTeste, PerguntaSePeriodoJaCalculado) {
  ASSERT_NE(Linhas("SELECT 1 FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND "
                   "CODIGOFUNCCONTR = 1"),
            "");
  Conexao().Executar(
      "DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (SELECT CODIGOPERCALCULO FROM "
      "PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND COMPET > '2025-03-01')");
  struct Caso {
    const char* data;
    std::vector<std::string> respostas;
    bool pergunta;
    bool descontado;
    const char* statusMarco;  // TIPODESCONTO of the March instalment
  } casos[] = {
      {"17/03/2025", {"Sim"}, true, true, "4"},
      {"18/03/2025", {"Não"}, true, false, "1"},
      {"17/04/2025", {}, false, true, ""},
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    auto& roteiro = Responder(c.respostas);
    ASSERT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", c.data},
                             {"VALORBRUTO", "90,00"}, {"NUMEROPARCELA", "3"}});
                dm.Gravar();
              }),
              "")
        << c.data;
    ASSERT_EQ(roteiro.Perguntas().size(), c.pergunta ? 1u : 0u) << c.data;
    if (c.pergunta) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kPergValeJaDescontadoEmFolha);
    }
    EXPECT_EQ(dm.DescontarValeEmFolha(), c.descontado) << c.data;
    if (*c.statusMarco) {
      EXPECT_EQ(Parcelas(1, c.data, 1).substr(0, 15), std::string("03/2025 30.00 ") + c.statusMarco) << c.data;
    }
  }
  // An edit asks nothing and settles nothing: March stays as the answer left it.
  auto& roteiro = Responder();
  for (const Caso& c : casos) {
    if (!*c.statusMarco) continue;
    Localizar(dm, 1, c.data, 1);
    dm.nClientDataSet().Edit();
    DigitarCampo(dm, "VALORBRUTO", "60,00");
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "") << c.data;
    EXPECT_EQ(Parcelas(1, c.data, 1).substr(0, 15), std::string("03/2025 ") + (c.descontado ? "30.00 4" : "20.00 1"))
        << c.data;
  }
  EXPECT_TRUE(roteiro.Perguntas().empty());
}

// A new advance dated after the dismissal is refused; an edit of one is not.
TEST_P(RuvDMValeTeste, FuncionarioDemitido) {
  Esvaziar({"FUNCPERCALCULO"});
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2025-04-30' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  Vale(2, "15/05/2025", 1, 5, "50.00");
  auto& dm = Modulo();
  for (auto [data, erro] : {std::pair{"10/05/2025", std::string("DATAVALE: ") + kMsgFuncionarioDemitido},
                            std::pair{"30/04/2025", std::string()}})
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", data},
                             {"VALORBRUTO", "10,00"}});
                dm.Gravar();
              }),
              erro)
        << data;
  Localizar(dm, 2, "15/05/2025", 1);
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "VALORBRUTO", "60,00");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
}

TEST_P(RuvDMValeTeste, EmprestimoGarantiaFGTS) {
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  struct Caso {
    const char* matricula;
    const char* contrato;
    std::string erro;
  } casos[] = {
      {"", "", std::string("MATRICULACONSIGNATARIAFGTS: ") + kMsgMatriculaConsignatariaFGTS},
      {"12345", "", std::string("NUMEROCONTRATOEMPRESTIMOFGTS: ") + kMsgNumeroContratoFGTS},
      {"12345", "FG-1", ""},
  };
  for (const Caso& c : casos) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "20/05/2025"},
                        {"VALORBRUTO", "10,00"}, {"EMPRESTIMOGARANTIAFGTS", "1"}};
    if (*c.matricula) campos.push_back({"MATRICULACONSIGNATARIAFGTS", c.matricula});
    if (*c.contrato) campos.push_back({"NUMEROCONTRATOEMPRESTIMOFGTS", c.contrato});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              c.erro)
        << c.matricula << "/" << c.contrato;
  }
}

// A normal advance may not take a competence a payroll loan of the
// contract already discounts.
TEST_P(RuvDMValeTeste, ConflitoComEmprestimoConsignado) {
  Esvaziar({"FUNCPERCALCULO"});
  Vale(1, "02/01/2025", 1, 40, "0");
  Parcela(1, "02/01/2025", 1, "01/05/2025", "250.00");
  auto& dm = Modulo();
  for (auto [parcelas, erro] : {std::pair{"3", std::string("CODIGOTIPOVALE: ") + kMsgConflitoParcelasConsignado},
                                std::pair{"2", std::string()}})
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "17/03/2025"},
                             {"VALORBRUTO", "90,00"}, {"NUMEROPARCELA", parcelas}});
                dm.Gravar();
              }),
              erro)
        << parcelas;
}

// Saving writes the instalments, the last one with the rounding; saving
// again with another count writes them again.
TEST_P(RuvDMValeTeste, SalvarGeraERegeraParcelas) {
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "17/03/2025"},
                           {"VALORBRUTO", "100,00"}, {"NUMEROPARCELA", "3"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Parcelas(2, "17/03/2025", 1), "03/2025 33.33 1 1;04/2025 33.33 1 2;05/2025 33.34 1 3;");
  EXPECT_NE(TextoStatus(dm, kStatusUltimaAlteracao).texto.find("Última alteração"), std::string::npos);
  Localizar(dm, 2, "17/03/2025", 1);
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "NUMEROPARCELA", "4");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Parcelas(2, "17/03/2025", 1), "03/2025 25.00 1 1;04/2025 25.00 1 2;05/2025 25.00 1 3;06/2025 25.00 1 4;");
  EXPECT_EQ(Erro([&] { dm.ConferirParcelas(); }), "");
}

// A refusal of the service after the save leaves the advance saved, its
// instalments as they were, and is shown.
TEST_P(RuvDMValeTeste, RecusaDoServicoDepoisDeGravar) {
  DescontoCalculadoEmAbril();
  auto& roteiro = Responder();
  auto& dm = Modulo();
  Localizar(dm, 1, "10/04/2025", 1);
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "NUMEROPARCELA", "4");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT NUMEROPARCELA FROM VALE WHERE CODIGOFUNCCONTR = 1 AND DATAVALE = '2025-04-10'"), "4;");
  EXPECT_EQ(Parcelas(1, "10/04/2025", 1), "04/2025 33.33 1 1;05/2025 33.33 1 2;06/2025 33.34 1 3;");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, MensagemValeJaDescontado(kCalculoFolhaMensal));
}

// Deleting: refused while a calculation discounted the advance (nothing
// goes); otherwise its instalments and open payroll debts go with it.
TEST_P(RuvDMValeTeste, ExclusaoGuardadaELimpaDebitos) {
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 990001}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                         {"TIPOMOVIMENTO", 4}, {"DATAVALE", fw::teste::Data("10/04/2025")}, {"SEQVALE", 1},
                         {"VALORDEBITO", fw::teste::Dec("100.00")}, {"SITUACAODEBITO", 1}});
  DescontoCalculadoEmAbril();
  auto& dm = Modulo();
  Localizar(dm, 1, "10/04/2025", 1);
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); dm.Gravar(); }), MensagemValeJaDescontado(kCalculoFolhaMensal));
  EXPECT_FALSE(dm.EhExclusao());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE CODIGOFUNCCONTR = 1 AND DATAVALE = '2025-04-10'"), "1;");
  EXPECT_EQ(Parcelas(1, "10/04/2025", 1), "04/2025 33.33 1 1;05/2025 33.33 1 2;06/2025 33.34 1 3;");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA WHERE CHAVEDEBITOFOLHA = 990001"), "990001;");

  Conexao().Executar("DELETE FROM CALCULOEVENTO WHERE CODIGOEVENTO = 990");
  Localizar(dm, 1, "10/04/2025", 1);
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE CODIGOFUNCCONTR = 1 AND DATAVALE = '2025-04-10'"), "0;");
  EXPECT_EQ(Parcelas(1, "10/04/2025", 1), "");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA WHERE CHAVEDEBITOFOLHA = 990001"), "");
}

// The instalments must add up to the net value; a loan is not compared.
TEST_P(RuvDMValeTeste, ConferenciaDasParcelas) {
  Vale(1, "05/02/2025", 1, 5, "1000.00");
  Parcela(1, "05/02/2025", 1, "01/02/2025", "999.99");
  Vale(1, "06/02/2025", 1, 40, "0");
  Parcela(1, "06/02/2025", 1, "01/02/2025", "250.00");
  auto& dm = Modulo();
  Localizar(dm, 1, "05/02/2025", 1);
  TnAction* conferir = dm.ActionsDataSet().FindAction(std::string("act") + kBotaoConferirParcelas);
  ASSERT_NE(conferir, nullptr);
  EXPECT_EQ(Erro([&] { conferir->Execute(); }), std::string("VALORLIQUIDO: ") + kMsgDiferencaParcelasValorLiquido);
  Conexao().Executar("UPDATE VALEPARCELA SET VALORPARCELA = 1000.00 WHERE DATAVALE = '2025-02-05'");
  EXPECT_EQ(Erro([&] { dm.ConferirParcelas(); }), "");
  Localizar(dm, 1, "06/02/2025", 1);
  EXPECT_EQ(Erro([&] { dm.ConferirParcelas(); }), "");
}

// The selection's competences pick the advances by their instalments: one
// of them in the range.
TEST_P(RuvDMValeTeste, SelecaoPelaCompetenciaDasParcelas) {
  Vale(2, "03/03/2025", 1, 5, "20.00");
  Parcela(2, "03/03/2025", 1, "01/03/2025", "10.00");
  Parcela(2, "03/03/2025", 1, "01/07/2025", "10.00");
  struct Caso {
    const char* de;
    const char* ate;
    int linhas;
  } casos[] = {
      {"01/05/2025", "31/05/2025", 1},  // the demo's advance (04 to 06)
      {"01/03/2025", "31/03/2025", 1},  // contract 2's
      {"01/07/2025", "31/07/2025", 1},
      {"01/08/2025", "31/12/2025", 0},
      {"01/03/2025", "31/07/2025", 2},
  };
  for (const Caso& c : casos) {
    Selecionar(1, 1, c.de, c.ate);
    auto& dm = Modulo();
    dm.Refresh();
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), c.linhas) << c.de << " " << c.ate;
  }
}

// ---- The payroll debt, income tax and leave of an advance.

// A new advance always gets its debt row, of its gross value, at the
// worker's establishment of the date; without tax no income-tax row.
TEST_P(RuvDMValeTeste, NovoValeGravaSeuDebito) {
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "05/05/2025"},
                           {"VALORBRUTO", "100,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(DebitosDoVale(2, "2025-05-05"), "1,4,1,100.00,1,1;");
  EXPECT_EQ(IRRFDoVale(2, "2025-05-05"), "");
  EXPECT_EQ(AfastamentosDoVale(2), "");
  // The gross value follows an edit.
  Localizar(dm, 2, "05/05/2025", 1);
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "VALORBRUTO", "120,00");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(DebitosDoVale(2, "2025-05-05"), "1,4,1,120.00,1,1;");
}

// The establishment is the one of the latest transfer on or before the date.
TEST_P(RuvDMValeTeste, EstabelecimentoDaData) {
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", fw::teste::Data("01/06/2025")},
                       {"CODIGOESTAB", 2}, {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", 1}, {"ORIGEMDADO", 2}});
  struct Caso {
    const char* data;
    int estab;
  } casos[] = {{"31/01/2024", 0}, {"01/02/2024", 1}, {"31/05/2025", 1}, {"01/06/2025", 2}, {"10/10/2025", 2}};
  for (const Caso& c : casos) EXPECT_EQ(PegarEstabelecimentoFuncionario(1, 1, fw::teste::Data(c.data)), c.estab) << c.data;
  EXPECT_EQ(PegarEstabelecimentoFuncionario(1, 999, fw::teste::Data("01/06/2025")), 0);
}

// The income tax withheld from an advance is its row of origin 4: written
// when it becomes positive (calculation type 62 either way), updated while
// it stays so, removed when it returns to 0, the debt row staying.
TEST_P(RuvDMValeTeste, ImpostoDeRendaDoVale) {
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "05/05/2025"},
                           {"VALORBRUTO", "100,00"}, {"DESCONTOIR", "15,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(IRRFDoVale(2, "2025-05-05"), "1,1,100.00,15.00,561,62,1,1;");
  EXPECT_EQ(Linhas("SELECT CAST(COMPET AS VARCHAR(10)), CAST(DATAPGTO AS VARCHAR(10)), VARIACAOIMPOSTO, ORIGEMDADO, "
                   "COALESCE(CODIGOPERCALCULO, -1), COALESCE(CAST(DATAINICIAL AS VARCHAR(10)), '-') FROM IRRFFOLHA "
                   "WHERE ORIGEMIRRF = 4 AND CODIGOFUNCCONTR = 2"),
            "2025-05-01,2025-05-05,1,1,-1,-;");
  struct Passo {
    const char* desconto;
    const char* irrf;
  } passos[] = {
      {"20,00", "1,1,100.00,20.00,561,62,1,1;"},
      {"0,00", ""},
      {"15,00", "1,1,100.00,15.00,561,62,1,1;"},
  };
  for (const Passo& p : passos) {
    Localizar(dm, 2, "05/05/2025", 1);
    dm.nClientDataSet().Edit();
    DigitarCampo(dm, "DESCONTOIR", p.desconto);
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "") << p.desconto;
    EXPECT_EQ(IRRFDoVale(2, "2025-05-05"), p.irrf) << p.desconto;
    EXPECT_EQ(DebitosDoVale(2, "2025-05-05"), "1,4,1,100.00,1,1;") << p.desconto;
  }
  // A second advance of the contract numbers its row after the first's.
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "5"}, {"DATAVALE", "06/05/2025"},
                           {"VALORBRUTO", "50,00"}, {"DESCONTOIR", "5,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(IRRFDoVale(2, "2025-05-06"), "2,1,50.00,5.00,561,62,1,1;");
}

// A type-98 advance is a leave of situation 16 from its date for its
// NUMEROPARCELA days: one leave, whatever the number of edits.
TEST_P(RuvDMValeTeste, AfastamentoDoValeDeFerias) {
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "98"}, {"DATAVALE", "05/07/2025"},
                           {"DATAINICIAL", "03/06/2024"}, {"VALORBRUTO", "1000,00"}, {"NUMEROPARCELA", "10"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(AfastamentosDoVale(2), "2025-07-05,2025-07-14,16,1,0;");
  struct Passo {
    const char* campo;
    const char* valor;
    const char* afastamentos;
  } passos[] = {
      {"VALORBRUTO", "900,00", "2025-07-05,2025-07-14,16,1,0;"},
      {"VALORBRUTO", "800,00", "2025-07-05,2025-07-14,16,1,0;"},
      {"NUMEROPARCELA", "5", "2025-07-05,2025-07-09,16,1,0;"},
      {"CODIGOTIPOVALE", "5", ""},
  };
  for (const Passo& p : passos) {
    Localizar(dm, 2, "05/07/2025", 1);
    dm.nClientDataSet().Edit();
    DigitarCampo(dm, p.campo, p.valor);
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "") << p.campo << " " << p.valor;
    EXPECT_EQ(AfastamentosDoVale(2), p.afastamentos) << p.campo << " " << p.valor;
  }
  // A leave the person typed on the same day stays, and numbers the next.
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATAAFAST", fw::teste::Data("05/07/2025")},
                         {"SEQ", 1}, {"CODIGOSIT", 16}, {"ORIGEMDADO", 2}});
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "3"}, {"CODIGOTIPOVALE", "98"}, {"DATAVALE", "05/07/2025"},
                           {"DATAINICIAL", "17/03/2025"}, {"VALORBRUTO", "100,00"}, {"NUMEROPARCELA", "2"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, ORIGEMDADO FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 3 AND DATAAFAST = '2025-07-05' "
                   "ORDER BY SEQ"),
            "1,2;2,1;");
}

// Deleting an advance takes its debt, income-tax and leave rows with it.
TEST_P(RuvDMValeTeste, ExclusaoLevaDebitoImpostoEAfastamento) {
  Esvaziar({"FUNCPERCALCULO"});
  Conexao().Executar("UPDATE TIPOVALE SET POSSUIIRRF = '1' WHERE CODIGOTIPOVALE = 98");
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "98"}, {"DATAVALE", "05/07/2025"},
                           {"DATAINICIAL", "03/06/2024"}, {"VALORBRUTO", "1000,00"}, {"DESCONTOIR", "15,00"},
                           {"NUMEROPARCELA", "10"}});
              dm.Gravar();
            }),
            "");
  ASSERT_NE(DebitosDoVale(2, "2025-07-05"), "");
  ASSERT_NE(IRRFDoVale(2, "2025-07-05"), "");
  ASSERT_NE(AfastamentosDoVale(2), "");
  Localizar(dm, 2, "05/07/2025", 1);
  ASSERT_EQ(Erro(dm, [&] { dm.nClientDataSet().Delete(); dm.Gravar(); }), "");
  EXPECT_EQ(DebitosDoVale(2, "2025-07-05"), "");
  EXPECT_EQ(IRRFDoVale(2, "2025-07-05"), "");
  EXPECT_EQ(AfastamentosDoVale(2), "");
  // Another advance's debt stays.
  EXPECT_EQ(DebitosDoVale(1, "2025-04-10"), "1,4,1,100.00,1,1;");
}

// A failing side effect fails the save: neither the advance nor its debt
// is written.
TEST_P(RuvDMValeTeste, FalhaNoAfastamentoDesfazTudo) {
  Esvaziar({"FUNCPERCALCULO"});
  const std::string* texto = PegarSQLNomeado(kSQLAfastamentoIns, TipoCon());
  ASSERT_NE(texto, nullptr);
  const std::string insercao = *texto;
  RemoverSQL(kSQLAfastamentoIns);
  auto& dm = Modulo();
  const std::string erro = Erro(dm, [&] {
    Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"CODIGOTIPOVALE", "98"}, {"DATAVALE", "05/07/2025"},
                 {"DATAINICIAL", "03/06/2024"}, {"VALORBRUTO", "1000,00"}, {"NUMEROPARCELA", "10"}});
    dm.Gravar();
  });
  RegistrarSQL(kSQLAfastamentoIns, insercao);
  EXPECT_NE(erro, "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE CODIGOFUNCCONTR = 2 AND DATAVALE = '2025-07-05'"), "0;");
  EXPECT_EQ(DebitosDoVale(2, "2025-07-05"), "");
  EXPECT_EQ(AfastamentosDoVale(2), "");
}

// The demo's advance carries the debt row its save writes.
TEST_P(RuvDMValeTeste, ValeDaDemonstracaoTemSeuDebito) {
  EXPECT_EQ(DebitosDoVale(1, "2025-04-10"), "1,4,1,100.00,1,1;");
  EXPECT_TRUE(TnRuvDMVale::VariavelIsNotNull({TnValor(1), TnValor("x")}));
  EXPECT_FALSE(TnRuvDMVale::VariavelIsNotNull({TnValor(1), TnValor()}));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RuvDMValeTeste);

}  // namespace nRuvDMVale_U_test
}  // namespace corvane
