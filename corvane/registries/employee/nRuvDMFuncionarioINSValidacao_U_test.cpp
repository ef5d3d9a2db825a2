#include "nFuncionarioINSTeste_U.h"

#include <string>
#include <vector>

#include "nRuvDMFuncContrato_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSValidacao_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace fw;
using namespace fw::teste;

// A new ordinary worker of the demo company that every check lets through;
// each case changes or adds a few fields.
TnParesCampo Trabalhador(const TnParesCampo& mudancas = {}) {
  TnParesCampo campos = {
      {"NOMEFUNCGRAVA", "Fernanda Alves"}, {"CPFFUNC", "52998224725"},   {"DATANASC", "10/05/1995"},
      {"SEXO", "2"},                       {"GRAUINSTR", "7"},           {"NACIONALIDADE", "10"},
      {"SIGLAESTADONASC", "SP"},           {"CODIGOMUNICNASC", "1"},     {"MAE", "Maria Alves"},
      {"CEPFUNC", "01001000"},             {"CODIGOTIPOLOGRAD", "1"},    {"ENDERFUNC", "Rua das Flores"},
      {"NUMEROENDER", "10"},               {"SIGLAESTADO", "SP"},        {"CODIGOMUNIC", "1"},
      {"CODIGOTIPOCONTR", "1"},            {"DATAADM", "02/03/2026"},    {"TEMPOPARCIAL", "0"},
      {"REGIMEPREV", "1"},                 {"REGIMETRAB", "1"},          {"CADASTRATREICAP", "0"},
      {"CODIGOCARGO", "3"},                {"CODIGOESTAB", "1"},         {"CLASSIFORGAN", "1"},
      {"TIPOADM", "1"},                    {"INDICATADM", "1"},          {"CODIGOESCALA", "2"},
      {"REGIMEJOR", "1"},                  {"CODIGOSIND", "1"},          {"CODIGOLOCALCTB", "0"},
      {"AGENTENOCIVO", "00"},             {"RECEBEADTO", "1"},          {"PERCADTO", "40"},
      {"TIPOJORNADA", "2"}};
  for (const auto& [campo, texto] : mudancas) {
    bool trocado = false;
    for (auto& par : campos)
      if (par.first == campo) par.second = texto, trocado = true;
    if (!trocado) campos.emplace_back(campo, texto);
  }
  return campos;
}

class FuncionarioINSValidacaoTeste : public TnFuncionarioINSTeste {
 protected:
  // What posting the worker gives: "" when every check lets it through.
  std::string Postar(const TnParesCampo& mudancas) {
    auto& dm = Cadastro();
    std::string erro = Erro([&] { Digitar(dm, Trabalhador(mudancas)); });
    dm.Cancelar();
    return erro;
  }
  bool Simplificado() { return Cadastro().EhLeiauteSimplificadoEmpresa(); }
};

// The worker every case starts from is posted (the save itself is not part
// of these checks).
TEST_P(FuncionarioINSValidacaoTeste, TrabalhadorComumPassa) { EXPECT_EQ(Postar({}), ""); }

struct TnCaso {
  TnParesCampo digitado;
  std::string erro;
};

TEST_P(FuncionarioINSValidacaoTeste, CadaRegraRecusaComSuaMensagem) {
  const std::vector<TnCaso> casos = {
      {{{"CPFFUNC", "5299822472A"}}, kMsgCPFInvalidoINS},
      {{{"TIPOJORNADA", "0"}},
       "TIPOJORNADA: A opção selecionada para o campo \"Tipo Jornada\" não é válida para o eSocial, por favor "
       "revise-o."},
      {{{"REGIMEPREV", "2"}}, "REGIMEPREV: Categoria do eSocial incompatível com o Regime de Previdência. Revise."},
      {{{"TEMPOPARCIAL", "1"}},
       "Valor do Campo \"Tempo Parcial\" inválido, \r\npara a categoria do eSocial 101\r\ndeverá selecionar as "
       "Opções: \r\n0 - Não é contrato em tempo parcial \r\n2 - Limitado a 30 horas semanais \r\n3 - Limitado a "
       "26 horas semanais"},
      {{{"TIPOADM", "5"}}, kMsgTipoAdmDomestico},
      // Verde e Amarelo: the period, then the age at the admission.
      {{{"CATEGESOCIAL", "107"}},
       "DATAADM: Contratos Verde e Amarelo somente podem ser celebrados entre o período de 1º de janeiro de 2020 a "
       "31 de dezembro de 2022. Revise."},
      {{{"DATAADM", "01/03/2021"}, {"DATANASC", "10/05/1985"}, {"CATEGESOCIAL", "107"}},
       "DATANASC: Contratos Verde e Amarelo somente podem ser realizados por trabalhadores com idade entre dezoito "
       "e vinte e nove anos. Revise."},
      // A worker of the base who already holds an ordinary job is no first job.
      {{{"CPFFUNC", "11144477735"}, {"DATANASC", "20/08/1995"}, {"DATAADM", "01/03/2021"}, {"CATEGESOCIAL", "107"}},
       std::string("CPFFUNC: ") + kMsgVerdeAmareloPrimeiroEmprego},
  };
  for (const TnCaso& caso : casos) {
    SCOPED_TRACE(caso.digitado.front().first + " = " + caso.digitado.front().second);
    EXPECT_EQ(Postar(caso.digitado), caso.erro);
  }
}

// A CPF that reached the row with letters is refused as invalid, never
// read as a number.
TEST_P(FuncionarioINSValidacaoTeste, CPFComLetrasNaLinhaEhInvalido) {
  auto& dm = Cadastro();
  Responder({"Não"});
  ASSERT_EQ(Erro([&] { Digitar(dm, Trabalhador({{"PERCINSALUB", "15"}})); }), kCancelado);
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.State(), TnDataSetState::dsInsert);
  ds.FieldByName("PERCINSALUB").DefinirValor(Dec("10"));
  for (const char* cpf : {"529.98A.247-25", "000.000.000-00"}) {
    SCOPED_TRACE(cpf);
    ds.FieldByName("CPFFUNC").DefinirValor(std::string(cpf));
    EXPECT_EQ(Erro([&] { ds.Post(); }), std::string("CPFFUNC: ") + kMsgCPFInvalidoINS);
  }
  dm.Cancelar();
}

// The journey types the company's layout takes: 7 only on the simplified
// layout, 1 only outside it.
TEST_P(FuncionarioINSValidacaoTeste, TipoJornadaSegueOLeiauteDaEmpresa) {
  const bool simplificado = Simplificado();
  EXPECT_EQ(Postar({{"TIPOJORNADA", "7"}}),
            simplificado ? "" : std::string("TIPOJORNADA: ") + kMsgTipoJornada7);
  EXPECT_EQ(Postar({{"TIPOJORNADA", "1"}}),
            simplificado ? std::string("TIPOJORNADA: ") + kMsgTipoJornada1 : "");
}

// The domestic transfer admission is judged by the category the row
// carries: a new domestic worker's contract is not stored yet.
TEST_P(FuncionarioINSValidacaoTeste, TransferenciaDomesticaDeNovoDomesticoPassa) {
  EXPECT_EQ(Postar({{"CATEGESOCIAL", "104"}, {"TIPOADM", "5"}}), "");
}

// Percentages outside the labour law's are asked; "Não" keeps the row.
TEST_P(FuncionarioINSValidacaoTeste, PercentuaisForaDaCLTPerguntam) {
  struct TnPergunta {
    const char* campo;
    const char* valor;
    const char* pergunta;
  };
  for (const TnPergunta& p : {TnPergunta{"PERCINSALUB", "15", kPerguntaInsalubridadeForaDaCLT},
                              TnPergunta{"PERCPERICUL", "20", kPerguntaPericulosidadeForaDaCLT}}) {
    SCOPED_TRACE(p.campo);
    auto& nao = Responder({"Não"});
    EXPECT_EQ(Postar({{p.campo, p.valor}}), kCancelado);
    ASSERT_EQ(nao.Perguntas().size(), 1u);
    EXPECT_EQ(nao.Perguntas()[0].texto, p.pergunta);
    Responder({"Sim"});
    EXPECT_EQ(Postar({{p.campo, p.valor}}), "");
  }
  // The law's own percentages ask nothing.
  Responder({});
  EXPECT_EQ(Postar({{"PERCINSALUB", "40"}, {"PERCPERICUL", "30"}}), "");
}

// A registration number another contract holds: the contract's own code
// is offered instead; "Não" refuses the number.
TEST_P(FuncionarioINSValidacaoTeste, MatriculaDeOutroContratoOfereceOCodigo) {
  const TnValor outra = PegarValorCampo("FUNCCONTRATO", "MIN(MATRICULAESOCIAL)",
                                        "CODIGOEMPRESA = :E AND MATRICULAESOCIAL IS NOT NULL", {{"E", kEmpresaDemo}});
  ASSERT_FALSE(outra.EhNulo());
  Responder({"Não"});
  EXPECT_EQ(Postar({{"MATRICULAESOCIAL", outra.ComoString()}}),
            std::string("MATRICULAESOCIAL: ") + kMsgMatriculaJaUtilizadaINS);
  auto& sim = Responder({"Sim"});
  auto& dm = Cadastro();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Trabalhador({{"MATRICULAESOCIAL", outra.ComoString()}})); }), "");
  ASSERT_EQ(sim.Perguntas().size(), 1u);
  EXPECT_EQ(sim.Perguntas()[0].texto, kPerguntaMatriculaDoContrato);
  const TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("MATRICULAESOCIAL").ComoString(), ds.FieldByName("CODIGOFUNCCONTR").ComoString());
}

// A ceded worker's origin cannot itself be a ceded worker: said, then the
// post stops.
TEST_P(FuncionarioINSValidacaoTeste, OrigemCedidaDeCedidoPara) {
  auto& ok = Responder({"OK"});
  EXPECT_EQ(Postar({{"CATEGESOCIAL", "410"}, {"CATEGORIGCEDIDO", "410"}}), kCancelado);
  ASSERT_EQ(ok.Mensagens().size() + ok.Perguntas().size(), 1u);
}

// Bank 33 takes current and savings accounts only: "Sim" goes back to the
// account type, "Não" keeps it.
TEST_P(FuncionarioINSValidacaoTeste, Banco33PerguntaPeloTipoDeConta) {
  const TnParesCampo conta{{"MODOPGTO", "3"},   {"CODIGOBANCO", "33"}, {"NUMEROAGENCIA", "1"},
                           {"NUMEROCONTA", "2"}, {"TIPOCONTA", "4"}};
  Responder({"Sim"});
  EXPECT_EQ(Postar(conta), std::string("TIPOCONTA: ") + kMsgCanceladoPeloUsuarioBanco);
  Responder({"Não"});
  EXPECT_EQ(Postar(conta), "");
  Responder({});
  TnParesCampo poupanca = conta;
  poupanca.back().second = "2";
  EXPECT_EQ(Postar(poupanca), "");
}

// An intermittent worker's first convocation against the admission and
// the convocation's own start (10/03/2026).
TEST_P(FuncionarioINSValidacaoTeste, ConvocacaoDoIntermitente) {
  Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOCONVOCACAO", 71},
                                    {"DATAINICIAL", Data("10/03/2026")}, {"DATAFINAL", Data("20/03/2026")}});
  auto intermitente = [](const TnParesCampo& convocacao) {
    TnParesCampo campos = {{"CATEGESOCIAL", "111"}, {"CODIGOCONVOCACAO", "71"}, {"DATACONVOCACAO", "06/03/2026"},
                           {"DATAPAGAMENTO", "12/03/2026"}, {"SITUACAO", "1"},  {"STATUS", "0"}};
    for (const auto& [campo, texto] : convocacao)
      for (auto& par : campos)
        if (par.first == campo) par.second = texto;
    return campos;
  };
  const std::vector<TnCaso> casos = {
      {intermitente({}), ""},
      {intermitente({{"DATACONVOCACAO", "01/03/2026"}}),
       std::string("DATACONVOCACAO: ") + kMsgConvocacaoAntesAdmissao},
      {intermitente({{"DATACONVOCACAO", "11/03/2026"}}),
       std::string("DATACONVOCACAO: ") + kMsgConvocacaoAposInicio + "10/03/2026"},
  };
  for (const TnCaso& caso : casos) {
    SCOPED_TRACE(caso.erro);
    EXPECT_EQ(Postar(caso.digitado), caso.erro);
  }
  // A payment before the convocation starts is asked; "Não" refuses it.
  auto& nao = Responder({"Não"});
  EXPECT_EQ(Postar(intermitente({{"DATAPAGAMENTO", "09/03/2026"}})),
            std::string("DATAPAGAMENTO: ") + kMsgPagamentoAntesInicio);
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, kPerguntaPagamentoAntesInicio);
  Responder({"Sim"});
  EXPECT_EQ(Postar(intermitente({{"DATAPAGAMENTO", "09/03/2026"}})), "");
}

TAVIREL_NOS_DOIS_MOTORES(FuncionarioINSValidacaoTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSValidacao_U_test
}  // namespace corvane::teste
