#include "nRuvDMFuncRateio_U.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncExcecao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncRateio_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company's contract 1 splits its cost from 03/2025 on (the
// active period's competence); other company 5 has cost centre 77 as its
// default, 6 none, 8 is a construction site; cost centres 77 and 78 are
// analytic, 70 is not.
class FuncRateioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCRATEIO", "FUNCRATEIOMESTRE", "FUNCEXCECAO"});
    for (const char* chave : {"gUtilRateio", "gRateioGerencial", "gUtilCalcProf"})
      Contexto().SetarValorExternalVar(chave, "0");
    Semear("FUNCRATEIOMESTRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPETINICIAL", kMarco()}});
    OutraEmpresa(5, 2, 77);
    OutraEmpresa(6, 2, 0);
    OutraEmpresa(8, kTipoOutEmpObra, 0);
    for (auto [centro, tipo] : {std::pair{77, 2}, std::pair{78, 2}, std::pair{70, kTipoCentroCustoSintetico}})
      Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{centro}}, {"TIPOCENTROCUSTO", tipo}});
  }
  static TnData kMarco() { return fw::teste::Data("01/03/2025"); }

  void OutraEmpresa(int codigo, int tipo, std::int64_t centroPadrao) {
    ExecutarSQLDireto("DELETE FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = 1 AND CODIGOOUTEMP = :O", {{"O", codigo}});
    ExecutarSQLDireto("DELETE FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :O", {{"O", codigo}});
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Tomador"}, {"TIPOOUTEMP", tipo}});
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}};
    if (centroPadrao != 0) linha["CODIGOCENTROCUSTO"] = centroPadrao;
    Semear("OUTRAEMPEMP", linha);
  }
  void Linha(int seq, const char* percentual, std::optional<int> tipoAula = std::nullopt) {
    std::map<std::string, TnValor> l{{"CODIGOEMPRESA", 1},       {"CODIGOFUNCCONTR", 1}, {"COMPETINICIAL", kMarco()},
                                     {"SEQ", seq},               {"PERCENTUAL", fw::teste::Dec(percentual)},
                                     {"ORIGEMDADO", 2}};
    if (tipoAula) l["CODIGOPROFTIPOAULA"] = *tipoAula;
    Semear("FUNCRATEIO", l);
  }

  TnDMClientDataSet& ModuloLinhas() { return Abrir(kClasseFuncRateioDet); }
  // A new line of the master typed and saved; "" or the error.
  std::string Incluir(const TnParesCampo& mais) {
    auto& dm = ModuloLinhas();
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "03/2025"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::string Soma() { return Linhas("SELECT CAST(SUM(PERCENTUAL) AS VARCHAR(20)) FROM FUNCRATEIO"); }
};

std::string NoCampo(const char* campo, const char* mensagem) { return std::string(campo) + ": " + mensagem; }

TEST_P(FuncRateioTeste, ClassesMenusEChaves) {
  struct Caso {
    const char* classe;
    const char* caption;
    int ordem;
    TnDireitoClasse direito;
    const char* direitoDe;
    const char* chave;
  };
  const Caso casos[] = {
      {kClasseFuncRateio, kCaptionFuncRateio, 10, TnDireitoClasse::Proprio, "", "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL"},
      {kClasseFuncRateioDet, kCaptionFuncRateioDet, 0, TnDireitoClasse::EmprestadoDe, "TnRuvDMFuncRateio",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL;SEQ"},
      {kClasseFuncRateioDetCompet, kCaptionFuncRateioDet, 0, TnDireitoClasse::EmprestadoDe, "TnRuvDMFuncRateioCompet",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL;SEQ"},
      {kClasseFuncExcecao, kCaptionFuncExcecao, 20, TnDireitoClasse::Proprio, "",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL;CODIGOEVENTO;SEQ"},
      {kClasseFuncExcecaoDet, kCaptionFuncExcecaoDet, 0, TnDireitoClasse::EmprestadoDe, "TnRuvDMFuncExcecao",
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL;CODIGOEVENTO;SEQ"}};
  for (const Caso& c : casos) {
    auto& dm = Abrir(c.classe);
    const TnFatosClasse* f = dm.FatosClasse();
    ASSERT_NE(f, nullptr) << c.classe;
    EXPECT_EQ(std::string(f->categoria.caminho), "04 Cálculo\\050 Rateios") << c.classe;
    EXPECT_EQ(f->caption, c.caption) << c.classe;
    EXPECT_EQ(f->ordem, c.ordem) << c.classe;
    EXPECT_EQ(f->direito, c.direito) << c.classe;
    EXPECT_EQ(f->direitoDe, c.direitoDe) << c.classe;
    EXPECT_EQ(dm.ChavePrimaria(), c.chave) << c.classe;
    EXPECT_EQ(dm.PegarTipoObjeto(), 1) << c.classe;
  }
  EXPECT_TRUE(Abrir(kClasseFuncExcecao).FatosClasse()->separador);
  for (auto [twin, chave] : {std::pair{"TnRuvDCFuncRateio", "CODIGOEMPRESA;CODIGOFUNCCONTR"},
                             std::pair{"TnRuvDCFuncExcecao", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO"}}) {
    auto& dc = Abrir(twin);
    EXPECT_EQ(dc.PegarTipoObjeto(), 2) << twin;
    EXPECT_EQ(dc.ChavePrimaria(), chave) << twin;
    EXPECT_TRUE(dc.FatosClasse()->categoria.Vazia()) << twin;
  }
  const auto& detalhes = Abrir(kClasseFuncRateio).InfoDetalhes();
  ASSERT_EQ(detalhes.size(), 1u);
  EXPECT_EQ(detalhes[0].classe, kClasseFuncRateioDet);
  EXPECT_EQ(detalhes[0].camposMestre, kCamposMestreRateio);
}

// A new master starts at the active period's competence; without one, empty.
TEST_P(FuncRateioTeste, MestreNovoComACompetenciaDoPeriodoAtivo) {
  for (auto [periodo, esperado] : {std::pair{"1", "01/03/2025"}, std::pair{"", ""}}) {
    Contexto().SetarValorExternalVar("gCodigoPerCalculo", periodo);
    auto& dm = Abrir(kClasseFuncRateio);
    dm.nClientDataSet().Append();
    const TnField& c = dm.nClientDataSet().FieldByName("COMPETINICIAL");
    EXPECT_EQ(c.EhNulo() ? std::string() : c.ComoData().ParaTextoBR(), esperado) << periodo;
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncRateio);
  }
}

// With 60 and 40 stored, no further positive share fits; 0 does, and an
// edit is held to the total without its own old share.
TEST_P(FuncRateioTeste, TotalDoMestreAte100) {
  const std::string estoura = NoCampo("PERCENTUAL", kMsgPercentualUltrapassa);
  EXPECT_EQ(Incluir({{"PERCENTUAL", "60"}}), "");
  EXPECT_EQ(Incluir({{"PERCENTUAL", "50"}}), estoura);
  EXPECT_EQ(Incluir({{"PERCENTUAL", "40"}}), "");
  struct Caso {
    const char* percentual;
    std::string erro;
  };
  for (const Caso& c : {Caso{"0,01", estoura}, Caso{"0", ""}})
    EXPECT_EQ(Incluir({{"PERCENTUAL", c.percentual}}), c.erro) << c.percentual;
  auto& dm = ModuloLinhas();
  for (const Caso& c : {Caso{"45", estoura}, Caso{"40", ""}, Caso{"39,99", ""}}) {
    ASSERT_TRUE(dm.nClientDataSet().Locate("SEQ", {TnValor(2)}));
    EXPECT_EQ(Erro(dm, [&] {
                IniciarAlteracao(dm);
                DigitarCampo(dm, "PERCENTUAL", c.percentual);
                dm.Gravar();
              }),
              c.erro)
        << c.percentual;
  }
  EXPECT_EQ(Soma(), "99.99;");
  EXPECT_EQ(TextoStatus(dm, kStatusTotalPercentual).texto, "Total Percentual: 99,99");
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM FUNCRATEIO WHERE SEQ = 1 AND CODIGOUSUARIO IS NOT NULL "
                   "AND DATAHORALCTO IS NOT NULL"),
            "2;");
}

// A master deleted takes its lines, with its detail open or not.
TEST_P(FuncRateioTeste, MestreExcluidoLevaAsLinhas) {
  for (bool comDetalhe : {true, false}) {
    Linha(1, "60");
    Linha(2, "40");
    auto& dm = Abrir(kClasseFuncRateio);
    if (comDetalhe) {
      EXPECT_EQ(dm.CriarDetalhe(dm.InfoDetalhes()[0]).nClientDataSet().RecordCount(), 2);
    }
    Responder({"Sim"});
    EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionFuncRateio); }), "") << comDetalhe;
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCRATEIO"), "0;") << comDetalhe;
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncRateio);
    Esvaziar({"FUNCRATEIO", "FUNCRATEIOMESTRE"});
    Semear("FUNCRATEIOMESTRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPETINICIAL", kMarco()}});
  }
}

// A line is written only under a stored master.
TEST_P(FuncRateioTeste, LinhaSemMestreRecusada) {
  auto& dm = ModuloLinhas();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "04/2025"}, {"PERCENTUAL", "10"}});
              dm.Gravar();
            }),
            NoCampo("COMPETINICIAL", kMsgMestreRateioInexistente));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCRATEIO"), "0;");
}

// A line with a class type counts only the lines of its type; one without
// counts every line of the master.
TEST_P(FuncRateioTeste, TipoDeAulaSoComOsDoMesmoTipo) {
  Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
  Linha(1, "70", 1);
  Linha(2, "30", 1);
  const std::string estoura = NoCampo("PERCENTUAL", kMsgPercentualUltrapassa);
  struct Caso {
    const char* tipo;
    const char* percentual;
    std::string erro;
  } casos[] = {{"1", "1", estoura}, {"2", "100", ""}, {"", "1", estoura}};
  for (const Caso& c : casos) {
    TnParesCampo campos{{"PERCENTUAL", c.percentual}};
    if (*c.tipo) campos.push_back({"CODIGOPROFTIPOAULA", c.tipo});
    EXPECT_EQ(Incluir(campos), c.erro) << c.tipo << " " << c.percentual;
  }
}

TEST_P(FuncRateioTeste, PercentualNegativoRecusadoAoDigitar) {
  auto& dm = ModuloLinhas();
  dm.nClientDataSet().Append();
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "PERCENTUAL", "-0,01"); }), NoCampo("PERCENTUAL", kMsgPercentualNegativo));
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "PERCENTUAL", "0"); }), "");
  dm.Cancelar();
}

// The other company's default cost centre: proposed on leaving it, and a
// different one refused with the focus on the other company.
TEST_P(FuncRateioTeste, CentroCustoPadraoDaOutraEmpresa) {
  Contexto().SetarValorExternalVar("gUtilRateio", "1");
  auto& dm = ModuloLinhas();
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOOUTEMP", "5");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOCENTROCUSTO").ComoInt64(), 77);
  DigitarCampo(dm, "CODIGOOUTEMP", "6");
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOCENTROCUSTO").EhNulo());
  dm.Cancelar();
  EXPECT_EQ(Incluir({{"CODIGOOUTEMP", "5"}, {"CODIGOCENTROCUSTO", "78"}, {"PERCENTUAL", "10"}}),
            NoCampo("CODIGOOUTEMP", kMsgCentroCustoDifereDoPadrao));
  EXPECT_EQ(Incluir({{"CODIGOOUTEMP", "6"}, {"CODIGOCENTROCUSTO", "78"}, {"PERCENTUAL", "10"}}), "");
  EXPECT_EQ(Incluir({{"CODIGOOUTEMP", "5"}, {"PERCENTUAL", "10"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, CODIGOCENTROCUSTO FROM FUNCRATEIO ORDER BY SEQ"), "6,78;5,77;");
}

// What each switch demands of a line.
TEST_P(FuncRateioTeste, ChecagensPelasChavesDaEmpresa) {
  struct Caso {
    const char* utilRateio;
    const char* gerencial;
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", "0", {}, NoCampo("CODIGOOUTEMP", kMsgOutraEmpresaInvalida)},
      {"0", "0", {}, ""},
      {"1", "0", {{"CODIGOOUTEMP", "8"}}, NoCampo("CODIGOOUTEMP", kMsgTipoOutraEmpresaInvalido)},
      {"0", "0", {{"CODIGOOUTEMP", "8"}}, ""},
      {"0", "1", {}, NoCampo("CODIGOCENTROCUSTO", kMsgCentroCustoObrigatorio)},
      {"0", "1", {{"CODIGOCENTROCUSTO", "70"}}, NoCampo("CODIGOCENTROCUSTO", kMsgCentroCustoNaoAnalitico)},
      {"0", "1", {{"CODIGOCENTROCUSTO", "99"}}, NoCampo("CODIGOCENTROCUSTO", kMsgCentroCustoNaoAnalitico)},
      {"0", "0", {{"CODIGOCENTROCUSTO", "70"}}, ""},
      {"0", "1", {{"CODIGOCENTROCUSTO", "78"}}, ""}};
  for (const Caso& c : casos) {
    Contexto().SetarValorExternalVar("gUtilRateio", c.utilRateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", c.gerencial);
    TnParesCampo campos = c.campos;
    campos.push_back({"PERCENTUAL", "1"});
    EXPECT_EQ(Incluir(campos), c.erro) << c.utilRateio << c.gerencial << " " << c.erro;
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncRateioDet);
  }
}

// A line another person saved between this one's posting and its writing
// counts: the save checks the total again with the master locked.
TEST_P(FuncRateioTeste, LinhaSalvaPorOutraConexaoContaNaGravacao) {
  auto& dm = ModuloLinhas();
  Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "03/2025"}, {"PERCENTUAL", "60"}});
  auto outra = OutraConexao();
  outra->StartTransaction();
  ChecarTotalRateioTravado(*outra, {1, 1, kMarco()}, std::nullopt, std::nullopt, fw::teste::Dec("50"));
  outra->Executar("INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, SEQ, PERCENTUAL) "
                  "VALUES (1, 1, :D, 9, 50)",
                  {{"D", kMarco()}});
  outra->Commit();
  const std::string erro = Erro(dm, [&] { dm.Gravar(); });
  EXPECT_EQ(erro, NoCampo("PERCENTUAL", kMsgPercentualUltrapassa));
  EXPECT_EQ(Soma(), "50.00;");
}

// Two people saving 60 and 50 on one master at once: never both.
TEST_P(FuncRateioTeste, DuasConexoesNaoPassamDe100Juntas) {
  auto a = OutraConexao();
  auto b = OutraConexao();
  std::atomic<int> gravadas{0};
  auto salvar = [&](TnDMConexao& c, int seq, const char* percentual) {
    try {
      c.StartTransaction();
      ChecarTotalRateioTravado(c, {1, 1, kMarco()}, std::nullopt, std::nullopt, fw::teste::Dec(percentual));
      c.Executar("INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, SEQ, PERCENTUAL) "
                 "VALUES (1, 1, :D, :S, :P)",
                 {{"D", kMarco()}, {"S", seq}, {"P", std::string(percentual)}});
      c.Commit();
      ++gravadas;
    } catch (const std::exception&) {
      if (c.InTransaction()) c.RollBack();
    }
  };
  std::thread t1([&] { salvar(*a, 1, "60"); });
  std::thread t2([&] { salvar(*b, 2, "50"); });
  t1.join();
  t2.join();
  EXPECT_EQ(gravadas.load(), 1);
  const std::string soma = Soma();
  EXPECT_TRUE(soma == "60.00;" || soma == "50.00;") << soma;
}

// ---------------------------------------------------------------- exceptions

TEST_P(FuncRateioTeste, ExcecaoCabecalhoSeq1LinhasLivresExclusaoLevaAsLinhas) {
  auto& cab = Abrir(kClasseFuncExcecao);
  EXPECT_EQ(Erro(cab, [&] {
              Digitar(cab, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "03/2025"}, {"CODIGOEVENTO", "100"}});
              cab.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, CAST(PERCENTUAL AS VARCHAR(20)), ORIGEMDADO FROM FUNCEXCECAO"), "1,0.00,2;");
  auto& det = Abrir(kClasseFuncExcecaoDet);
  for (const char* p : {"80", "70"})
    EXPECT_EQ(Erro(det, [&] {
                Digitar(det, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "03/2025"}, {"CODIGOEVENTO", "100"},
                              {"PERCENTUAL", p}});
                det.Gravar();
              }),
              "")
        << p;
  EXPECT_EQ(Linhas("SELECT SEQ FROM FUNCEXCECAO ORDER BY SEQ"), "1;2;3;");
  EXPECT_EQ(Erro([&] { DigitarCampo(det, "PERCENTUAL", "-1"); }), NoCampo("PERCENTUAL", kMsgPercentualNegativo));
  det.Cancelar();
  cab.nClientDataSet().Refresh();
  ASSERT_EQ(cab.nClientDataSet().RecordCount(), 1);
  Responder({"Sim"});
  EXPECT_EQ(Erro(cab, [&] { cab.ExcluirPerguntando(kCaptionFuncExcecao); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCEXCECAO"), "0;");
}

// The exception lines take the default cost centre rule too.
TEST_P(FuncRateioTeste, ExcecaoCentroCustoPadrao) {
  Contexto().SetarValorExternalVar("gUtilRateio", "1");
  auto& det = Abrir(kClasseFuncExcecaoDet);
  EXPECT_EQ(Erro(det, [&] {
              Digitar(det, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "03/2025"}, {"CODIGOEVENTO", "100"},
                            {"CODIGOOUTEMP", "5"}, {"CODIGOCENTROCUSTO", "78"}, {"PERCENTUAL", "10"}});
              det.Gravar();
            }),
            NoCampo("CODIGOOUTEMP", kMsgCentroCustoDifereDoPadrao));
}

TAVIREL_NOS_DOIS_MOTORES(FuncRateioTeste);

}  // namespace
}  // namespace nRuvDMFuncRateio_U_test
}  // namespace corvane
