#include "nRuvValidarDadosObrigatoriosAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nAdmissaoTeste_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {
namespace nRuvValidarDadosObrigatoriosAdmissao_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// A plain module over the staged required rows, standing for the step.
class TnObrigatoriosChecagem : public TnDMClientDataSet {};
constexpr TnFatosClasse kFatosObrigatoriosChecagem{.tabela = "DADOSOBRIGATORIOSADMISSAO",
                                                   .sql = "SELECT T.* FROM DADOSOBRIGATORIOSADMISSAO T"};

constexpr int kContrato = 95;

// What passes every check on the demo company: the branch advances 40%.
const TnColunasAdmissao& Validos() {
  static const TnColunasAdmissao colunas = {
      {"PISFUNC", TnValor("120.54786.58.8")}, {"RACACOR", TnValor(1)},        {"PERCINSALUB", TnValor(0.0)},
      {"PERCPERICUL", TnValor(0.0)},          {"RECEBEADTO", TnValor(1)},     {"PERCADTO", TnValor(40.0)},
      {"RECEBE13SAL", TnValor("1")},          {"CLAUSULAASSEGRESC", TnValor("0")}, {"TEMPOPARCIAL", TnValor(0)},
      {"TIPOJORNADA", TnValor(4)},            {"REGIMEPREV", TnValor(1)},     {"CATEGESOCIAL", TnValor(101)},
      {"CODIGOESTAB", TnValor(1)},            {"CLASSIFORGAN", TnValor("1")}, {"MESCONTRIBSIND", TnValor(4)}};
  return colunas;
}

class ValidarDadosObrigatoriosTeste : public teste::TnAdmissaoTeste {
 protected:
  void SetUp() override {
    TnAdmissaoTeste::SetUp();
    if (IsSkipped()) return;
    nRegisterClass(meta_);
  }
  void TearDown() override {
    if (nFindClass("TnObrigatoriosChecagem")) nUnRegisterClass("TnObrigatoriosChecagem");
    TnAdmissaoTeste::TearDown();
  }
  // The staged row in edit with the valid values, then `mudancas`.
  TnDMClientDataSet& Linha(const TnColunas& mudancas = {}, const TnColunas& preliminar = {}) {
    Encenar(kContrato, TnValor(0), Validos(), "", "321.654.987-00", preliminar);
    return EditarLinhaEncenada("TnObrigatoriosChecagem", kContrato, mudancas);
  }
  static std::string Checar(TnDMClientDataSet& dm) {
    TnRuvValidarDadosObrigatoriosAdmissao checagem;
    checagem.FFormAdmissao = &dm;
    return Erro([&] { checagem.Validar(); });
  }

  const TnMetaClasseDe<TnObrigatoriosChecagem> meta_{"TnObrigatoriosChecagem", &kFatosObrigatoriosChecagem};
};

std::string No(const char* campo, const std::string& mensagem) { return std::string(campo) + ": " + mensagem; }

// Each check's cases: what is typed, the answers given and the outcome
// ("" saved, "CAMPO: message", the silent cancel).
TEST_P(ValidarDadosObrigatoriosTeste, ChecagensNaOrdem) {
  struct Caso {
    const char* nome;
    TnColunas mudancas;
    std::vector<std::string> respostas;
    std::string esperado;
    const char* pergunta = nullptr;
  };
  const std::string cancelado = kCancelado;
  const Caso casos[] = {
      {"válida", {}, {}, ""},
      {"PIS errado", {{"PISFUNC", TnValor("120.54786.58.5")}}, {}, No("PISFUNC", kMsgPISInvalidoAdmissao)},
      {"PIS vazio", {{"PISFUNC", TnValor()}}, {}, ""},
      {"insalubridade 40", {{"PERCINSALUB", TnValor(40.0)}}, {}, ""},
      {"insalubridade 30 Não", {{"PERCINSALUB", TnValor(30.0)}}, {"Não"}, cancelado, kPerguntaInsalubridadeCLT},
      {"insalubridade 30 Sim", {{"PERCINSALUB", TnValor(30.0)}}, {"Sim"}, "", kPerguntaInsalubridadeCLT},
      {"periculosidade 30", {{"PERCPERICUL", TnValor(30.0)}}, {}, ""},
      {"periculosidade 20 Não", {{"PERCPERICUL", TnValor(20.0)}}, {"Não"}, cancelado, kPerguntaPericulosidadeCLT},
      {"não recebe adiantamento com filial 40", {{"RECEBEADTO", TnValor(3)}, {"PERCADTO", TnValor(40.0)}}, {"Não"},
       cancelado, kPerguntaRecebeAdiantamento},
      {"percentual diferente", {{"PERCADTO", TnValor(30.0)}}, {"Não"}, cancelado, nullptr},
      {"13º em branco", {{"RECEBE13SAL", TnValor("2")}}, {}, "RECEBE13SAL: Verificar o preenchimento do campo Recebe 13º Salário, realizar a correção."},
      {"estrangeira em SP", {{"NACIONALIDADE", TnValor(20)}}, {}, No("NACIONALIDADE", kMsgNacionalidadeEstado)},
      {"transferência antes da admissão", {{"DATATRANSFEMP", TnValor(Data("01/03/2026"))}}, {},
       No("DATATRANSFEMP", kMsgDataTransferencia)},
      {"transferência depois", {{"DATATRANSFEMP", TnValor(Data("02/04/2026"))}}, {}, ""},
      {"doméstico tempo parcial 1", {{"CATEGESOCIAL", TnValor(104)}, {"TEMPOPARCIAL", TnValor(1)}}, {}, ""},
      {"doméstico tempo parcial 2", {{"CATEGESOCIAL", TnValor(104)}, {"TEMPOPARCIAL", TnValor(2)}}, {},
       No("TEMPOPARCIAL", MensagemTempoParcialDomestico())},
      {"empregado tempo parcial 1", {{"TEMPOPARCIAL", TnValor(1)}}, {}, No("TEMPOPARCIAL", MensagemTempoParcial(101))},
      {"banco 33 conta salário Não", {{"CODIGOBANCO", TnValor(33)}, {"TIPOCONTA", TnValor(4)}}, {"Não"}, "",
       kPerguntaBanco33},
      {"banco 33 conta salário Sim", {{"CODIGOBANCO", TnValor(33)}, {"TIPOCONTA", TnValor(4)}}, {"Sim"},
       No("TIPOCONTA", kMsgBanco33Ajustar), kPerguntaBanco33},
      {"jornada 0", {{"TIPOJORNADA", TnValor(0)}}, {}, No("TIPOJORNADA", kMsgTipoJornada0)},
      {"jornada 1 no simplificado", {{"TIPOJORNADA", TnValor(1)}}, {}, No("TIPOJORNADA", kMsgTipoJornada1)},
      {"jornada 7 no simplificado", {{"TIPOJORNADA", TnValor(7)}}, {}, ""},
      {"transferência doméstica fora do 104", {{"TIPOADM", TnValor(5)}}, {}, No("TIPOADM", kMsgTipoAdmDomestico)},
      // Without a branch its advance percentage is 0: the two questions first.
      {"sem filial", {{"CODIGOESTAB", TnValor()}}, {"Sim", "Sim"}, No("CODIGOESTAB", kMsgFilialNaoInformada)},
      {"conta sintética", {{"CLASSIFORGAN", TnValor("9")}}, {}, No("CLASSIFORGAN", kMsgContaAnalitica)},
      {"doméstico regime 3", {{"CATEGESOCIAL", TnValor(104)}, {"REGIMEPREV", TnValor(3)}}, {},
       No("REGIMEPREV", kMsgRegimePrevIncompativel)},
      {"empregado regime 3", {{"REGIMEPREV", TnValor(3)}}, {}, ""},
      {"empregado regime 2", {{"REGIMEPREV", TnValor(2)}}, {}, No("REGIMEPREV", kMsgRegimePrevIncompativel)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
    auto& roteiro = Responder(c.respostas);
    auto& dm = Linha(c.mudancas);
    EXPECT_EQ(Checar(dm), c.esperado);
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (c.pergunta && !roteiro.Perguntas().empty()) EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
    dm.Cancelar();
  }
}

// The branch percentage shown in the general number format.
TEST_P(ValidarDadosObrigatoriosTeste, PercentualDaFilialNaPergunta) {
  auto& roteiro = Responder({"Sim"});
  auto& dm = Linha({{"PERCADTO", TnValor(30.0)}});
  EXPECT_EQ(Checar(dm), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kPerguntaPercentualAdiantamento) + "40%. Confirma a inclusão?");
}

// December admissions: month 1 passes; 11 becomes 12 and is refused once;
// a director's contract type is not held to the rule.
TEST_P(ValidarDadosObrigatoriosTeste, MesContribuicaoDeDezembro) {
  const TnColunas dezembro = {{"DATAADM", TnValor(Data("01/12/2026"))}};
  {
    auto& dm = Linha({{"MESCONTRIBSIND", TnValor(1)}}, dezembro);
    EXPECT_EQ(Checar(dm), "");
    dm.Cancelar();
  }
  Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
  auto& dm = Linha({{"MESCONTRIBSIND", TnValor(11)}}, dezembro);
  EXPECT_EQ(Checar(dm), No("MESCONTRIBSIND", kMsgMesContribDezembro));
  EXPECT_EQ(Texto(dm, "MESCONTRIBSIND"), "12");
  EXPECT_EQ(Checar(dm), "");
  dm.Cancelar();
  const TnValor diretor =
      ExecutarSQL("SELECT MIN(CODIGOTIPOCONTR) FROM TIPOCONTRATO WHERE TIPOCONTR = '04'")->Fields(0).Valor();
  if (diretor.EhNulo()) return;
  Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
  TnColunas deDiretor = dezembro;
  deDiretor["CODIGOTIPOCONTR"] = diretor;
  auto& dmDiretor = Linha({{"MESCONTRIBSIND", TnValor(11)}}, deDiretor);
  EXPECT_EQ(Checar(dmDiretor), "");
  EXPECT_EQ(Texto(dmDiretor, "MESCONTRIBSIND"), "11");
  dmDiretor.Cancelar();
}

// The corrections: the work card's series padded to five, the establishment's
// cost centre cleared before the refusal.
TEST_P(ValidarDadosObrigatoriosTeste, CorrigeSerieELimpaCentroDeCusto) {
  auto& dm = Linha({{"UTILIZACARTEIRADIGITAL", TnValor("0")}, {"SERIECTPS", TnValor("a-12")}});
  EXPECT_EQ(Checar(dm), "");
  EXPECT_EQ(Texto(dm, "SERIECTPS"), "00a12");
  dm.Cancelar();
  Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
  Responder({"Sim", "Sim"});
  auto& semFilial = Linha({{"CODIGOESTAB", TnValor()}});
  EXPECT_EQ(Checar(semFilial), No("CODIGOESTAB", kMsgFilialNaoInformada));
  EXPECT_EQ(Texto(semFilial, "CLASSIFORGAN"), "(nulo)");
  semFilial.Cancelar();
}

// Once the staged contract is written, its row is not saved again.
TEST_P(ValidarDadosObrigatoriosTeste, AdmissaoIntegradaRecusada) {
  auto& dm = Linha();
  ControleAdmissao().integrado = true;
  ControleAdmissao().codigoFuncContr = kContrato;
  EXPECT_EQ(Checar(dm), No("CODIGOFUNCCONTR", kMsgJaIntegradoAdmissao));
  ControleAdmissao().codigoFuncContr = kContrato + 1;
  EXPECT_EQ(Checar(dm), "");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(ValidarDadosObrigatoriosTeste);

}  // namespace
}  // namespace nRuvValidarDadosObrigatoriosAdmissao_U_test
}  // namespace corvane
