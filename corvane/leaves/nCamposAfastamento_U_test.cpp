#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMAfastamento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "nSituacoesTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"

namespace corvane {
namespace nCamposAfastamento_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
namespace {

// The demo company's Ana (contract 1, a woman) and Bruno (contract 2, a
// man), and the situations of the types the delivered codes lack.
class AfastamentoCamposTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"AFASTAMENTO"});
    SemearSituacao(826, "26", 0);
    SemearSituacao(828, "28", 0);
    SemearSituacao(837, "37", 0);
    SemearSituacao(814, "14", 17);
    SemearSituacao(843, "14", 43);  // the Zika extension of a maternity leave
    SemearSituacao(824, "21", 24);  // a union mandate
    SemearSituacao(815, "22", 14);  // a cession to another body
    LiberarSingletonCursorSituacao();  // read again with the new codes
  }
  void SemearSituacao(int codigo, const char* tipo, int motivo) {
    Semear("SITUACAO", ColunasSituacaoTeste(codigo, tipo, motivo));
  }
  TnRuvDMAfastamento& Afastamentos() { return Abrir<TnRuvDMAfastamento>("TnRuvDMAfastamento"); }
  // A new leave of the contract, its fields typed in order as a person does.
  static void Novo(TnRuvDMAfastamento& dm, const TnParesCampo& campos, const char* contrato = "1") {
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOEMPRESA", "1");
    DigitarCampo(dm, "CODIGOFUNCCONTR", contrato);
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static std::string T(const TnRuvDMAfastamento& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoString();
  }
  static std::string D(const TnRuvDMAfastamento& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoData().ParaTextoBR();
  }
  static bool Aberto(const TnRuvDMAfastamento& dm, const char* campo) { return dm.EstadoCampo(campo).enabled; }
  static bool Exigido(const TnRuvDMAfastamento& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).Required;
  }
  // The enabled fields among these, in their order, "*" after a required one.
  static std::string Abertos(const TnRuvDMAfastamento& dm, std::initializer_list<const char*> campos) {
    std::string r;
    for (const char* c : campos)
      if (Aberto(dm, c)) r += std::string(r.empty() ? "" : " ") + c + (Exigido(dm, c) ? "*" : "");
    return r;
  }
};

// What each situation type opens once it is chosen on a new leave: the hours
// and losses for absences, the birth for maternity, the medical days, the
// ends by the option (none for the fixed situations and the transfer).
TEST_P(AfastamentoCamposTeste, CamposPorTipoDeSituacao) {
  auto& dm = Afastamentos();
  struct Caso {
    const char* situacao;
    const char* abertos;
    const char* enviar;  // ENVIARDATATERMINOESOCIAL after the choice
  };
  const Caso casos[] = {
      {"5", "QTDEHORAFALTA PERDE13 PERDEVALETRANSP* PERDEDSR* PERDEFERIAS* DATATERMINO* EXAMERETORNO* ENVIARDATATERMINOESOCIAL", "1"},  // 99: no days counted
      {"17", "QTDEHORAFALTA PERDE13 PERDEVALETRANSP* PERDEDSR* PERDEFERIAS* DATATERMINO* EXAMERETORNO* ENVIARDATATERMINOESOCIAL DIASAFAST", "1"},  // 27
      {"3", "DIASLICMEDICA DATATERMINO* EXAMERETORNO* ENVIARDATATERMINOESOCIAL NUMEROBENEFICIO DIASAFAST", "1"},
      {"4", "DIASLICMEDICA DATATERMINO* EXAMERETORNO* ENVIARDATATERMINOESOCIAL NUMEROBENEFICIO DIASAFAST", "1"},
      {"6", "DATATERMINO* EXAMERETORNO* DATAPARTO ENVIARDATATERMINOESOCIAL NUMEROBENEFICIO", "1"},
      {"837", "DIASLICMEDICA DATATERMINO* EXAMERETORNO* ENVIARDATATERMINOESOCIAL DIASAFAST", "1"},
      {"8", "DATATERMINO* EXAMERETORNO* ENVIARDATATERMINOESOCIAL DIASAFAST", "1"},  // 16
      // "10": the option locked at "Sim", its end to be typed.
      {"10", "DATATERMINO* EXAMERETORNO* DIASAFAST", "1"},
      // The transfer (code and type 12) and the termination: no end, no return exam.
      {"12", "", "0"},
      {"7", "", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    Novo(dm, {{"DATAAFAST", "02/03/2026"}, {"CODIGOSIT", c.situacao}});
    EXPECT_EQ(Abertos(dm, {"QTDEHORAFALTA", "PERDE13", "PERDEVALETRANSP", "PERDEDSR", "PERDEFERIAS", "TIPOPRORROG",
                           "DIASLICMEDICA", "DATATERMINO", "DATAPREVTERMINO", "EXAMERETORNO", "DATAPARTO",
                           "ENVIARDATATERMINOESOCIAL", "NUMEROBENEFICIO", "DIASAFAST"}),
              c.abertos);
    EXPECT_EQ(T(dm, "ENVIARDATATERMINOESOCIAL"), c.enviar);
    EXPECT_EQ(Aberto(dm, "CODIGOSIT"), std::string(c.situacao) != "12" && std::string(c.situacao) != "7");
    dm.Cancelar();
  }
  // "Não" (2) opens the forecast end in place of the end, required.
  Novo(dm, {{"DATAAFAST", "02/03/2026"}, {"CODIGOSIT", "3"}, {"ENVIARDATATERMINOESOCIAL", "2"}});
  EXPECT_EQ(Abertos(dm, {"DATATERMINO", "DATAPREVTERMINO"}), "DATAPREVTERMINO*");
  dm.Cancelar();
}

// The eSocial motive's groups, the benefit number and the retification's process.
TEST_P(AfastamentoCamposTeste, CamposPorMotivoESocialERetificacao) {
  auto& dm = Afastamentos();
  const std::initializer_list<const char*> campos = {
      "TIPOACIDENTETRANSITO", "CODIGOCORPOCLINICO", "AFASTAMENTODECORRENTEMOTANT", "ONUSCESSAO", "CNPJCESSAO",
      "RAZAOSOCIALCESSAO", "ONUSMANDATOSINDICAL", "CODIGOSIND", "CODIGOCID"};
  const std::pair<const char*, const char*> casos[] = {
      {"4", "TIPOACIDENTETRANSITO CODIGOCORPOCLINICO AFASTAMENTODECORRENTEMOTANT CODIGOCID"},  // motive 01
      {"3", "TIPOACIDENTETRANSITO CODIGOCORPOCLINICO AFASTAMENTODECORRENTEMOTANT CODIGOCID"},  // 03
      {"6", "CODIGOCID"},                                                                      // 17
      {"815", "ONUSCESSAO CNPJCESSAO RAZAOSOCIALCESSAO"},                                      // 14
      {"824", "ONUSMANDATOSINDICAL* CODIGOSIND*"},                                             // 24
      {"8", ""},                                                                               // none
  };
  for (const auto& [situacao, abertos] : casos) {
    SCOPED_TRACE(situacao);
    Novo(dm, {{"DATAAFAST", "02/03/2026"}, {"CODIGOSIT", situacao}});
    EXPECT_EQ(Abertos(dm, campos), abertos);
    dm.Cancelar();
  }
  for (const auto& [origem, aberto] : {std::pair{"1", false}, {"2", true}, {"3", true}}) {
    SCOPED_TRACE(origem);
    Novo(dm, {{"DATAAFAST", "02/03/2026"}, {"CODIGOSIT", "3"}, {"ORIGEMRETIFICACAO", origem}});
    EXPECT_EQ(Aberto(dm, "CODIGOPROCESSOJUDADM"), aberto);
    EXPECT_EQ(Exigido(dm, "CODIGOPROCESSOJUDADM"), aberto);
    dm.Cancelar();
  }
}

// The proposed ends: the extension kinds of a maternity extension, the
// situation's own length, two weeks for a miscarriage, 120 days of a
// maternity leave forecast; a new start or situation proposes them again.
TEST_P(AfastamentoCamposTeste, DatasDeTerminoPropostas) {
  Contexto().SetarValorExternalVar("gProrrogaLicMat", "1");
  auto& dm = Afastamentos();
  for (const auto& [tipo, fim] : {std::pair{"0", "29/04/2026"}, {"1", "29/04/2026"}, {"2", "29/04/2026"},
                                  {"3", "30/03/2026"}, {"4", "15/03/2026"}, {"5", "15/03/2026"}, {"6", "29/04/2026"}}) {
    SCOPED_TRACE(tipo);
    Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "826"}, {"TIPOPRORROG", tipo}});
    EXPECT_EQ(D(dm, "DATATERMINO"), fim);
    dm.Cancelar();
  }
  struct Caso {
    TnParesCampo campos;
    const char* termino;
    const char* previsao;
    const char* dias;
  };
  const Caso casos[] = {
      {{{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "837"}}, "14/03/2026", "", "14"},  // CLT art. 395
      {{{"CODIGOSIT", "837"}, {"DATAAFAST", "01/03/2026"}}, "14/03/2026", "", "14"},
      {{{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "8"}}, "03/03/2026", "", "3"},  // marriage: its own 3 days
      // CLT art. 392: 120 days, forecast.
      {{{"ENVIARDATATERMINOESOCIAL", "2"}, {"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "814"}}, "", "28/06/2026", ""},
      // No length of its own: nothing proposed, a new start clears what was typed.
      {{{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "3"}, {"DATATERMINO", "20/03/2026"}, {"DATAAFAST", "02/03/2026"}},
       "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos.back().second + " " + c.campos.front().first);
    Novo(dm, c.campos);
    EXPECT_EQ(D(dm, "DATATERMINO"), c.termino);
    EXPECT_EQ(D(dm, "DATAPREVTERMINO"), c.previsao);
    EXPECT_EQ(T(dm, "DIASAFAST"), c.dias);
    dm.Cancelar();
  }
}

// The days typed give the flagged end; the end typed gives the days.
TEST_P(AfastamentoCamposTeste, DiasDeAfastamentoEDatas) {
  auto& dm = Afastamentos();
  Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "17"}, {"DIASAFAST", "10"}});
  EXPECT_EQ(D(dm, "DATATERMINO"), "10/03/2026");
  DigitarCampo(dm, "ENVIARDATATERMINOESOCIAL", "2");
  EXPECT_EQ(D(dm, "DATATERMINO"), "");
  EXPECT_EQ(D(dm, "DATAPREVTERMINO"), "10/03/2026");
  DigitarCampo(dm, "DATAPREVTERMINO", "05/03/2026");
  EXPECT_EQ(T(dm, "DIASAFAST"), "5");
  // The row saves without the days, which nothing stores (01/03/2026 is a
  // Sunday: the absence over a rest day is confirmed).
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT ENVIARDATATERMINOESOCIAL, DATAPREVTERMINO, PERDEDSR, PERDE13, ORIGEMDADO FROM AFASTAMENTO"),
            "2,05/03/2026,0,1,2;");
}

// A sickness or accident leave of up to 15 days (with the month's type "10"
// days) is told of the short-leave codes; the longer one is not.
TEST_P(AfastamentoCamposTeste, AvisoDeAfastamentoAte15Dias) {
  auto& dm = Afastamentos();
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"DATAAFAST", TnValor(Data("02/03/2026"))}, {"SEQ", TnValor(1)}, {"CODIGOSIT", TnValor(10)},
                         {"ENVIARDATATERMINOESOCIAL", TnValor("1")}, {"DATATERMINO", TnValor(Data("06/03/2026"))},
                         {"ORIGEMDADO", TnValor(2)}});
  struct Caso {
    const char* situacao;
    const char* inicio;
    const char* fim;
    bool aviso;
  };
  const Caso casos[] = {
      {"3", "01/04/2026", "15/04/2026", true},   // 15 days
      {"3", "01/04/2026", "16/04/2026", false},  // 16
      {"4", "01/04/2026", "10/04/2026", true},
      {"14", "01/04/2026", "10/04/2026", false},  // already the short-leave code
      {"3", "20/03/2026", "30/03/2026", false},   // 11 days and the month's 5 of type "10"
      {"3", "20/03/2026", "19/03/2026", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + c.inicio + " " + c.fim);
    auto& roteiro = Responder();
    Novo(dm, {{"DATAAFAST", c.inicio}, {"SEQ", "2"}, {"CODIGOSIT", c.situacao}, {"DATATERMINO", c.fim}});
    ASSERT_EQ(roteiro.Mensagens().size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
      EXPECT_EQ(roteiro.Mensagens()[0].texto,
                "Para afastamentos até 15 dias, utilizar a situação correspondente ao afastamento:\r\n\r\n 14 - "
                "Auxílio Doença até 15 dias\r\n 15 - Acidente de Trabalho até 15 dias ");
    }
    dm.Cancelar();
  }
}

// A director's medical days are confirmed from the first; anyone else's above
// 15. "Não" refuses nothing.
TEST_P(AfastamentoCamposTeste, ConfirmacoesDosDiasDeLicencaMedica) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", TnValor(804)}, {"DESCRTIPOCONTR", TnValor("Diretor")},
                          {"TIPOCONTR", TnValor("04")}});
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 804 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  auto& dm = Afastamentos();
  struct Caso {
    const char* contrato;
    const char* dias;
    const char* pergunta;  // nullptr: none
  };
  const Caso casos[] = {
      {"2", "1", "Confirma dias de licença médica para diretor"},
      {"2", "0", nullptr},
      {"1", "15", nullptr},
      {"1", "16", "Confirma mais de 15 dias de licença médica para o funcionário"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.dias);
    auto& roteiro = Responder(c.pergunta ? std::vector<std::string>{"Não"} : std::vector<std::string>{});
    Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "3"}, {"DIASLICMEDICA", c.dias}}, c.contrato);
    ASSERT_EQ(roteiro.Perguntas().size(), c.pergunta ? 1u : 0u);
    if (c.pergunta) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    }
    EXPECT_EQ(T(dm, "DIASLICMEDICA"), c.dias);
    dm.Cancelar();
  }
}

// The medical days a situation's SEFIP leave gives, the 13th salary lost on
// a whole-day absence, the maternity extension by the worker's sex and kind.
TEST_P(AfastamentoCamposTeste, ValoresAutomaticos) {
  Contexto().SetarValorExternalVar("gProrrogaLicMat", "1");
  auto& dm = Afastamentos();
  Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "4"}});
  EXPECT_EQ(T(dm, "DIASLICMEDICA"), "15");  // O1
  EXPECT_EQ(T(dm, "PERDE13"), "0");
  DigitarCampo(dm, "CODIGOSIT", "14");  // P3
  EXPECT_EQ(T(dm, "DIASLICMEDICA"), "");
  dm.Cancelar();
  Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "5"}});
  EXPECT_EQ(T(dm, "PERDE13"), "1");
  dm.Cancelar();
  struct Caso {
    const char* contrato;
    const char* situacao;
    const char* tipo;
    const char* prorrogacao;
  };
  const Caso casos[] = {
      {"1", "814", "1", "826"},  // a woman: the maternity extension
      {"2", "814", "1", "828"},  // a man: the paternity extension
      {"1", "814", "6", "843"},  // Zika
      {"1", "843", "6", ""},     // ... not the leave's own situation
      {"1", "814", "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.situacao + " " + c.tipo);
    Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", c.situacao}, {"TIPOPRORROG", c.tipo}}, c.contrato);
    EXPECT_EQ(T(dm, "CODIGOSITPRORROGALICMAT"), c.prorrogacao);
    EXPECT_EQ(Aberto(dm, "CODIGOSITPRORROGALICMAT"), std::string(c.tipo) != "0");
    dm.Cancelar();
  }
}

// The stability an accident leave gives (the demo union: 365 days after a
// work accident) starts the day after its end; a change of it marks the row.
TEST_P(AfastamentoCamposTeste, EstabilidadeSugerida) {
  ExecutarSQLDireto("UPDATE SITUACAO SET GERAESTABIL = '1' WHERE CODIGOSIT = 4");
  LiberarSingletonCursorSituacao();
  auto& dm = Afastamentos();
  Novo(dm, {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "4"}, {"DATATERMINO", "31/03/2026"}});
  ASSERT_TRUE(Aberto(dm, "DATAINICIALESTABIL"));
  EXPECT_EQ(D(dm, "DATAINICIALESTABIL"), "01/04/2026");
  dm.EntrarCampo("DATAINICIALESTABIL");
  dm.SairCampo("DATAINICIALESTABIL");
  EXPECT_EQ(D(dm, "DATAINICIALESTABIL"), "01/04/2026");
  EXPECT_EQ(T(dm, "CODIGOESTABIL"), "1");
  EXPECT_EQ(D(dm, "DATAFINALESTABIL"), "01/04/2027");
  DigitarCampo(dm, "OBSERV", "Queda");
  DigitarCampo(dm, "DATAFINALESTABIL", "30/04/2027");
  EXPECT_EQ(T(dm, "OBSERV"), "Queda ");
  dm.Cancelar();
}

// In cloud mode the expressions stand for the rules: the same rows give the
// same states and values as the code.
TEST_P(AfastamentoCamposTeste, ExpressoesCloudComoORegraEmCodigo) {
  const std::vector<TnParesCampo> linhas = {
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "17"}, {"DIASAFAST", "10"}},
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "5"}},
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "837"}},
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "8"}},
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "4"}},
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "12"}},
      {{"CODIGOSIT", "814"}, {"ENVIARDATATERMINOESOCIAL", "2"}, {"DATAAFAST", "01/03/2026"}},
      {{"DATAAFAST", "01/03/2026"}, {"CODIGOSIT", "3"}, {"ORIGEMRETIFICACAO", "2"}},
  };
  // Both forms' empty values alike: the expressions give 0 for no days and
  // the zero date for no end.
  const auto valor = [](const TnRuvDMAfastamento& dm, const char* c) {
    const TnField& f = dm.nClientDataSet().FieldByName(c);
    if (f.EhNulo()) return std::string();
    if (f.DataType() == TnTipoCampo::Date) return f.ComoData().EhZero() ? std::string() : f.ComoData().ParaTextoBR();
    return f.ComoString() == "0" && std::string(c) != "ENVIARDATATERMINOESOCIAL" ? std::string() : f.ComoString();
  };
  const auto estado = [&valor](TnRuvDMAfastamento& dm, const TnParesCampo& linha) {
    Novo(dm, linha);
    std::string r = Abertos(dm, {"ENVIARDATATERMINOESOCIAL", "DATATERMINO", "DATAPREVTERMINO", "QTDEHORAFALTA",
                                 "PERDE13", "PERDEDSR", "PERDEFERIAS", "DIASLICMEDICA", "CODIGOSITPRORROGALICMAT"});
    r += Aberto(dm, "CODIGOPROCESSOJUDADM") ? " CODIGOPROCESSOJUDADM" : "";
    for (const char* c : {"ENVIARDATATERMINOESOCIAL", "DATATERMINO", "DATAPREVTERMINO", "DIASAFAST", "DIASLICMEDICA"})
      r += std::string(" ") + c + "=" + valor(dm, c);
    dm.Cancelar();
    return r;
  };
  std::vector<std::string> codigo, cloud;
  auto& dm = Afastamentos();
  for (const auto& linha : linhas) codigo.push_back(estado(dm, linha));
  ModosHost(Contexto()).cloud = true;
  auto& dmCloud =
      dynamic_cast<TnRuvDMAfastamento&>(InstanciasDM(Contexto()).CriarDMNovo("TnRuvDMAfastamento", nullptr, "Cloud"));
  EXPECT_EQ(dmCloud.GetDefinicao("DATATERMINO").Expressao(TnSlotExpressao::Clear), "DIFERENTE(ENVIARDATATERMINOESOCIAL,1)");
  for (const auto& linha : linhas) cloud.push_back(estado(dmCloud, linha));
  Novo(dmCloud, {{"CODIGOSIT", "824"}});
  EXPECT_FALSE(dmCloud.EstadoCampo("ONUSMANDATOSINDICAL").visible);  // the union's data is the desktop's
  dmCloud.Cancelar();
  ModosHost(Contexto()).cloud = false;
  EXPECT_EQ(cloud, codigo);
}

// Each row's fields follow its own situation as the person moves through
// the saved leaves.
TEST_P(AfastamentoCamposTeste, CamposSeguemALinhaAtual) {
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"DATAAFAST", TnValor(Data("02/03/2026"))}, {"SEQ", TnValor(1)}, {"CODIGOSIT", TnValor(12)},
                         {"ENVIARDATATERMINOESOCIAL", TnValor("0")}, {"ORIGEMDADO", TnValor(2)}});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"DATAAFAST", TnValor(Data("02/04/2026"))}, {"SEQ", TnValor(1)}, {"CODIGOSIT", TnValor(5)},
                         {"ENVIARDATATERMINOESOCIAL", TnValor("1")}, {"DATATERMINO", TnValor(Data("03/04/2026"))},
                         {"ORIGEMDADO", TnValor(2)}});
  auto& dm = Afastamentos();
  auto& ds = dm.nClientDataSet();
  ds.First();
  EXPECT_FALSE(Aberto(dm, "DATATERMINO"));
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAAFAST", "02/03/2026"}, {"SEQ", "1"}},
                                           {{"DATATERMINO", "10/03/2026"}}); })
                .rfind("DATATERMINO: ", 0),
            0u);
  ds.Last();
  EXPECT_TRUE(Aberto(dm, "DATATERMINO"));
  EXPECT_TRUE(Aberto(dm, "QTDEHORAFALTA"));
}

TAVIREL_NOS_DOIS_MOTORES(AfastamentoCamposTeste);

}  // namespace
}  // namespace nCamposAfastamento_U_test
}  // namespace corvane
