#include "nRuvDMFUNCCATSST_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nChecagensCATSST_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFUNCCATSST_U_test {

using namespace fw;
using namespace bookkeeping;
using fw::teste::Data;
using ::testing::HasSubstr;
namespace {

// The demo company's CATs, saved with the eSocial layer that records for
// real. The company sends the SST events from 13/10/2021; Bruno (contract 2,
// admitted 03/06/2024) has the demo's initial CAT of 12/03/2025, accident 1;
// Carla (contract 3) was admitted on 17/03/2025.
class RuvDMFUNCCATSSTTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    InstalarCamadaESocialReal(Contexto());
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2210"});
    eSocialRuv().Recarregar();
    SelecionarDemo();
  }
  TnRuvDMFUNCCATSST& Tela() { return Abrir<TnRuvDMFUNCCATSST>(kClasseFUNCCATSST); }

  // A complete initial CAT of Carla typed as a person does, in the form's
  // order; `outros` replace the values of the fields they name ("-" leaves
  // the field out), `depois` are typed last.
  static TnParesCampo Campos(const std::map<std::string, std::string>& outros = {},
                             const TnParesCampo& depois = {}) {
    TnParesCampo base{{"CODIGOEMPRESA", "1"},        {"CODIGOFUNCCONTR", "3"},   {"DATACAT", "10/06/2025"},
                      {"NUMEROACIDENTE", "1"},       {"TIPOCAT", "1"},           {"TIPOACID", "1"},
                      {"DATAAFAST", "10/06/2025"},   {"HORAAFAST", "510"},       {"HORAATEACIDTRAB", "30"},
                      {"ULTIMODIATRAB", "10/06/2025"}, {"HOUVEAFAST", "0"},      {"SITGERADORAACID", "200004300"},
                      {"PARTEATINGIDA", "755030000"}, {"LATERALIDADE", "1"},     {"AGENCAUSADORACID", "302010300"},
                      {"INICIATCAT", "1"},           {"LOCALACID", "1"},         {"DATAATENDIMENTO", "10/06/2025"},
                      {"HORAATENDIMENTO", "540"},  {"AFASTTRATAMENTO", "0"},   {"CODIGOLESAO", "706050000"},
                      {"CODIGOCID", "S619"},         {"CODIGOCORPOCLINICO", "1"}};
    TnParesCampo campos;
    for (const auto& [campo, texto] : base) {
      const auto it = outros.find(campo);
      if (it == outros.end()) campos.push_back({campo, texto});
      else if (it->second != "-") campos.push_back({campo, it->second});
    }
    campos.insert(campos.end(), depois.begin(), depois.end());
    return campos;
  }
  std::string Incluir(TnRuvDMFUNCCATSST& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] { IncluirRegistro(dm, campos); });
  }
  // Bruno's reopening of the demo's accident, seeded as stored.
  void SemearReabertura() {
    Semear("FUNCCATSST", {{"CODIGOEMPRESA", TnValor(1)},          {"CODIGOFUNCCONTR", TnValor(2)},
                          {"DATACAT", TnValor(Data("12/03/2025"))}, {"NUMEROACIDENTE", TnValor(1)},
                          {"SEQ", TnValor(2)},                      {"TIPOCAT", TnValor(2)},
                          {"TIPOACID", TnValor(1)},                 {"DATAAFAST", TnValor(Data("12/03/2025"))},
                          {"HORAAFAST", TnValor(615)},              {"ULTIMODIATRAB", TnValor(Data("09/04/2025"))},
                          {"HOUVEAFAST", TnValor("0")},             {"HOUVEOBITO", TnValor("0")},
                          {"SITGERADORAACID", TnValor(200004300)},  {"AGENCAUSADORACID", TnValor(302010300)},
                          {"PARTEATINGIDA", TnValor(755030000)},    {"LATERALIDADE", TnValor(1)},
                          {"LOCALACID", TnValor(1)},                {"ESTABACID", TnValor(1)},
                          {"ENDERECO", TnValor("Paulista")},        {"CEP", TnValor("01310200")},
                          {"SIGLAESTADO", TnValor("SP")},           {"CODIGOMUNIC", TnValor(1)},
                          {"DATAATENDIMENTO", TnValor(Data("10/04/2025"))}, {"HORAATENDIMENTO", TnValor(540)},
                          {"AFASTTRATAMENTO", TnValor("0")},        {"CODIGOLESAO", TnValor(706050000)},
                          {"CODIGOCID", TnValor("S619")},           {"CODIGOCORPOCLINICO", TnValor(1)},
                          {"ORIGEMDADO", TnValor(2)},               {"CODIGOUSUARIO", TnValor(0)}});
  }
  std::string Eventos() {
    return Linhas("SELECT EVENTO, OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOESOCIALTRANSACAO");
  }
  static TnParesCampo ChaveBruno(int seq, int tipo) {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"DATACAT", "12/03/2025"},
            {"NUMEROACIDENTE", "1"}, {"SEQ", std::to_string(seq)}, {"TIPOCAT", std::to_string(tipo)}};
  }
};

// A new initial CAT takes sequence 1, is stamped as typed and records the
// worker's S-2200 when missing, then its S-2210; the place 1 takes the
// establishment and address of the worker's latest workplace.
TEST_P(RuvDMFUNCCATSSTTeste, CATInicialGravaS2210DepoisDaAdmissao) {
  auto& dm = Tela();
  EXPECT_EQ(Incluir(dm, Campos()), "");
  EXPECT_EQ(Eventos(), "S-2200,1;S-2210,1;");
  EXPECT_EQ(Linhas("SELECT SEQ, ESTABACID, ENDERECO, NUMERO, CEP, SIGLAESTADO, CODIGOMUNIC, HORAAFAST, ORIGEMDADO "
                   "FROM FUNCCATSST WHERE CODIGOFUNCCONTR = 3"),
            "1,1,Avenida Paulista,1578,01310200,SP,1,510,2;");
}

// Sequence and type must match; an accident's second communication takes
// sequence 2 by itself.
TEST_P(RuvDMFUNCCATSSTTeste, SequenciaETipoDaCAT) {
  struct Caso {
    const char* contrato;
    const char* data;
    const char* acidente;
    const char* tipo;
    std::string erro;
  };
  const Caso casos[] = {
      {"2", "12/03/2025", "1", "1", std::string("TIPOCAT: ") + kMsgCATSequenciaOutra},
      {"3", "10/06/2025", "2", "3", std::string("TIPOCAT: ") + kMsgCATSequencia1},
      {"3", "10/06/2025", "3", "2", std::string("TIPOCAT: ") + kMsgCATSequencia1},
  };
  auto& dm = Tela();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.contrato) + " " + c.acidente + " " + c.tipo);
    // The type typed last, once the initial CAT's fields are in.
    TnParesCampo depois{{"TIPOCAT", c.tipo}};
    if (std::string(c.tipo) == "3") depois.push_back({"DATAOBITO", c.data});
    EXPECT_EQ(Incluir(dm, Campos({{"CODIGOFUNCCONTR", c.contrato}, {"DATACAT", c.data}, {"NUMEROACIDENTE", c.acidente},
                                  {"DATAAFAST", c.data}, {"ULTIMODIATRAB", c.data},
                                  {"DATAATENDIMENTO", c.data}},
                                 depois)),
              c.erro);
  }
  EXPECT_EQ(Eventos(), "");
}

// Only the accident's last communication is changed or deleted: the
// history is undone from its end.
TEST_P(RuvDMFUNCCATSSTTeste, SoAUltimaSequenciaEditadaOuExcluida) {
  SemearReabertura();
  auto& dm = Tela();
  const std::string editar = std::string("CODIGOFUNCCONTR: ") + kMsgCATEditarSequenciaSuperior;
  const std::string excluir = std::string("CODIGOFUNCCONTR: ") + kMsgCATExcluirSequenciaSuperior;
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, ChaveBruno(1, 1), {{"DESCRLOCALACID", "Sede"}}); }), editar);
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, ChaveBruno(1, 1)); }), excluir);
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, ChaveBruno(2, 2), {{"DESCRLOCALACID", "Sede"}}); }), "");
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, ChaveBruno(2, 2)); }), "");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, ChaveBruno(1, 1), {{"DESCRLOCALACID", "Sede"}}); }), "");
  EXPECT_EQ(Linhas("SELECT SEQ, DESCRLOCALACID FROM FUNCCATSST WHERE CODIGOFUNCCONTR = 2"), "1,Sede;");
}

// A death communication forces the death flag: its date is then required,
// and the treatment leave is saved as "0"; it copies the accident's data
// from the initial CAT but not its certificate.
TEST_P(RuvDMFUNCCATSSTTeste, ComunicacaoDeObito) {
  auto& dm = Tela();
  const TnParesCampo obito{{"CODIGOEMPRESA", "1"},         {"CODIGOFUNCCONTR", "2"},     {"DATACAT", "12/03/2025"},
                           {"NUMEROACIDENTE", "1"},        {"TIPOCAT", "3"},             {"DATAATENDIMENTO", "12/03/2025"},
                           {"HORAATENDIMENTO", "690"},   {"CODIGOLESAO", "706050000"}, {"CODIGOCID", "S619"},
                           {"CODIGOCORPOCLINICO", "1"}};
  EXPECT_THAT(Incluir(dm, obito), HasSubstr("DATAOBITO"));
  TnParesCampo comData = obito;
  comData.push_back({"DATAOBITO", "20/03/2025"});
  EXPECT_EQ(Incluir(dm, comData), "");
  EXPECT_EQ(Linhas("SELECT SEQ, HOUVEOBITO, DATAOBITO, AFASTTRATAMENTO, TIPOACID, HORAAFAST, DATAAFAST, "
                   "SITGERADORAACID FROM FUNCCATSST WHERE CODIGOFUNCCONTR = 2 AND SEQ = 2"),
            "2,1,20/03/2025,0,1,615,12/03/2025,200004300;");
}

// The CAT's date within the admission and the company's SST phase; a place
// abroad in a foreign state; the last day worked and the attendance.
TEST_P(RuvDMFUNCCATSSTTeste, ChecagensDeDatasELocal) {
  struct Caso {
    std::map<std::string, std::string> valores;
    std::string erro;
  };
  const std::vector<Caso> casos{
      {{{"DATACAT", "10/03/2025"}}, std::string("DATACAT: ") + kMsgCATDataInvalida},
      {{{"CODIGOFUNCCONTR", "51"}, {"DATACAT", "10/10/2021"}}, std::string("DATACAT: ") + kMsgCATDataInvalida},
      {{{"DATAAFAST", "10/03/2025"}}, std::string("DATAAFAST: ") + kMsgCATDataAcidenteInvalida},
      {{{"ULTIMODIATRAB", "11/06/2025"}}, std::string("ULTIMODIATRAB: ") + kMsgCATUltimoDiaAcidente},
      {{{"DATAATENDIMENTO", "09/06/2025"}}, std::string("DATAATENDIMENTO: ") + kMsgCATDataAtendimento},
  };
  auto& dm = Tela();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Incluir(dm, Campos(c.valores)), c.erro);
  }
  EXPECT_EQ(Incluir(dm, Campos({{"LOCALACID", "2"}}, {{"ENDERECO", "Calle Mayor"}, {"SIGLAESTADO", "SP"},
                                                      {"CODIGOMUNIC", "1"}})),
            std::string("SIGLAESTADO: ") + kMsgCATEstadoExterior);
  EXPECT_EQ(Eventos(), "");
}

// A reopening copies the initial CAT's accident and place into the fields
// still empty, never its certificate nor, under the technical note's
// layout, its last day worked.
TEST_P(RuvDMFUNCCATSSTTeste, ReaberturaCopiaSoCamposVaziosESemAtestado) {
  auto& dm = Tela();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] :
       TnParesCampo{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"DATACAT", "12/03/2025"}, {"NUMEROACIDENTE", "1"},
                    {"DESCRLOCALACID", "Escada"}, {"TIPOCAT", "2"}})
    DigitarCampo(dm, campo, texto);
  EXPECT_EQ(ds.FieldByName("SEQ").ComoInteger(), 2);
  EXPECT_EQ(ds.FieldByName("TIPOACID").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("HORAAFAST").ComoInteger(), 615);
  EXPECT_EQ(ds.FieldByName("ENDERECO").ComoString(), "Paulista");
  EXPECT_EQ(ds.FieldByName("DESCRLOCALACID").ComoString(), "Escada");
  for (const char* campo : {"DATAATENDIMENTO", "HORAATENDIMENTO", "CODIGOLESAO", "CODIGOCID", "CODIGOCORPOCLINICO",
                            "ULTIMODIATRAB"})
    EXPECT_TRUE(ds.FieldByName(campo).EhNulo()) << campo;
  dm.Cancelar();
}

// Place 1 loads the address of the establishment of the latest workplace,
// even one taken after the accident; leaving the other company overwrites
// a typed address with that company's; the web client's answer for a place
// abroad is empty.
TEST_P(RuvDMFUNCCATSSTTeste, EnderecoDoLocal) {
  Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(7)}, {"NOMEESTAB", TnValor("Filial Sul")},
                   {"ENDERECOESTAB", TnValor("Rua Voluntários")}, {"NUMENDERESTAB", TnValor("45")},
                   {"BAIRROENDERESTAB", TnValor("Botafogo")}, {"CEPENDERESTAB", TnValor("22270000")},
                   {"SIGLAESTADO", TnValor("SP")}, {"CODIGOMUNIC", TnValor(1)}});
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(3)},
                       {"DATATRANSF", TnValor(Data("01/09/2025"))}, {"CODIGOESTAB", TnValor(7)},
                       {"CLASSIFORGAN", TnValor("1")}, {"CODIGOMOTIVO", TnValor(1)}});
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", TnValor(177)}, {"NOMEOUTEMP", TnValor("Cliente Demonstração")},
                          {"TIPOOUTEMP", TnValor(1)}, {"TIPOINSCR", TnValor(2)},
                          {"INSCRFEDERAL", TnValor("45.432.100/0001-25")}, {"ENDEROUTEMP", TnValor("Rua do Cliente")},
                          {"NUMEROENDER", TnValor("12A")}, {"BAIRROOUTEMP", TnValor("Centro")}, {"CEP", TnValor("01001000")},
                          {"SIGLAESTADO", TnValor("SP")}, {"CODIGOMUNIC", TnValor(1)}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOOUTEMP", TnValor(177)}, {"TIPOOUTEMP", TnValor(1)}});
  auto& dm = Tela();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"LOCALACID", "1"}})
    DigitarCampo(dm, campo, texto);
  EXPECT_EQ(ds.FieldByName("ENDERECO").ComoString(), "Rua Voluntários");
  EXPECT_EQ(ds.FieldByName("NUMERO").ComoInteger(), 45);
  EXPECT_EQ(ds.FieldByName("ESTABACID").ComoInteger(), 7);
  DigitarCampo(dm, "LOCALACID", "3");
  DigitarCampo(dm, "ENDERECO", "Rua Digitada");
  DigitarCampo(dm, "CODIGOOUTEMP", "177");
  EXPECT_EQ(ds.FieldByName("ENDERECO").ComoString(), "Rua do Cliente");
  EXPECT_EQ(ds.FieldByName("NUMERO").ComoInteger(), 12);
  EXPECT_EQ(ds.FieldByName("BAIRRO").ComoString(), "Centro");
  dm.Cancelar();
  EXPECT_EQ(TnRuvDMFUNCCATSST::CarregaEnderecoAjax(R"({"ALocal":2,"ACodigoEmpresa":1,"ACodigoFuncContr":3})"), "{}");
  EXPECT_THAT(TnRuvDMFUNCCATSST::CarregaEnderecoAjax(R"({"ALocal":1,"ACodigoEmpresa":1,"ACodigoFuncContr":3})"),
              HasSubstr(R"("Endereco":"Rua Voluntários")"));
  EXPECT_THAT(TnRuvDMFUNCCATSST::CarregaDadosOriginaisAjax(
                  R"({"ACodigoEmpresa":1,"ACodigoFuncContr":2,"ADataCat":"12/03/2025","ANumeroAcidente":1})"),
              HasSubstr(R"("HORAAFAST":615)"));
  EXPECT_THAT(TnRuvDMFUNCCATSST::CarregaDadosOriginaisAjax(
                  R"({"ACodigoEmpresa":1,"ACodigoFuncContr":3,"ADataCat":"12/03/2025","ANumeroAcidente":1})"),
              HasSubstr(R"("HORAAFAST":null)"));
}

// A CAT telling of a leave offers to type it ("Sim" preselected): the face
// opens the leave registry on a new record of the contract; with no leave
// nothing is asked.
TEST_P(RuvDMFUNCCATSSTTeste, AfastamentoOferecidoDepoisDeGravar) {
  auto& dm = Tela();
  auto& semPergunta = Responder();
  EXPECT_EQ(Incluir(dm, Campos()), "");
  EXPECT_TRUE(semPergunta.Perguntas().empty());
  EXPECT_FALSE(RetirarPedidoCadastro(dm).has_value());
  auto& roteiro = Responder({"Sim"});
  EXPECT_EQ(Incluir(dm, Campos({{"NUMEROACIDENTE", "2"}, {"HOUVEAFAST", "1"}})), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgCATCadastrarAfastamento);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Não", "Sim"}));
  const auto pedido = RetirarPedidoCadastro(dm);
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->classe, kClasseAfastamentoCAT);
  EXPECT_TRUE(pedido->insercao);
  EXPECT_EQ(pedido->chave, (std::vector<std::pair<std::string, std::string>>{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
}

// A company whose SST data come from the XML import is asked before a CAT
// is typed; "Não" cancels silently.
TEST_P(RuvDMFUNCCATSSTTeste, ImportacaoXMLPerguntaAntesDeIncluir) {
  Conexao().Executar("UPDATE CFGPPPSST SET UTILIZAPPPSST = 4 WHERE CODIGOEMPRESA = 1 AND DATAINICIOPPPSST > '1900-01-01'");
  eSocialRuv().AtualizarPPPSST(1);
  auto& dm = Tela();
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Incluir(dm, Campos()), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "A empresa selecionada possui configuração \"Utiliza PPP/SST = Importação XML\".\n"
            "Deseja prosseguir com o cadastro da CAT SST eSocial e gerar transação ao eSocial?");
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Não", "Sim"}));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFUNCCATSSTTeste);

}  // namespace
}  // namespace nRuvDMFUNCCATSST_U_test
}  // namespace corvane
