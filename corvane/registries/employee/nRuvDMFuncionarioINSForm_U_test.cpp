// The complete registration's form: the new contract's code and registration
// number, the documents' checks, the automatic values, the formats, the
// company it works for, what the web client reads, a refresh from another
// module and the form's own buttons.
#include "nFuncionarioINSTeste_U.h"
#include "nRuvDMFuncPessoa_U.h"

#include <nlohmann/json.hpp>

#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nServicosCadastro_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSForm_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace fw;
using namespace fw::teste;

class RuvDMFuncionarioINSFormTeste : public TnFuncionarioINSTeste {
 protected:
  // The company's next free contract code, as the database tells it.
  static std::int64_t ProximoCodigoDemo() {
    const TnValor maior =
        PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E", {{"E", kEmpresaDemo}});
    return maior.EhNulo() ? 1 : maior.ComoInt64() + 1;
  }
  static std::int64_t ContratoExistenteDemo() {
    return PegarValorCampo("FUNCCONTRATO", "MIN(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E", {{"E", kEmpresaDemo}})
        .ComoInt64();
  }
  static std::string Texto(TnRuvDMFuncionarioINS& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoString();
  }
  // The field's value changed, and its automatic values run as after typing it.
  static void Mudar(TnRuvDMFuncionarioINS& dm, const char* campo, const TnValor& valor) {
    TnField& f = dm.nClientDataSet().FieldByName(campo);
    f.DefinirValor(valor);
    dm.ChecarConfigurarAutoValor(f);
  }

 private:
};

TEST_P(RuvDMFuncionarioINSFormTeste, NovaLinhaTomaOProximoCodigoEAMatriculaDele) {
  const std::int64_t proximo = ProximoCodigoDemo();
  auto& dm = NovoCadastro();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInt64(), proximo);
  EXPECT_EQ(Texto(dm, "MATRICULAESOCIAL"), std::to_string(proximo));
  // The other defaults of a new contract; the demo company is on the
  // simplified layout, which has no journey kind 1: the person picks one.
  EXPECT_EQ(Texto(dm, "TIPOJORNADA"), "");
  EXPECT_EQ(Texto(dm, "TIPOADMCAGED"), "10");
  EXPECT_EQ(Texto(dm, "ESOCIALSITUACAO"), "1");
  EXPECT_EQ(Texto(dm, "CODIGOFUNCAO"), "0");
  EXPECT_EQ(Texto(dm, "UTILIZACARTEIRADIGITAL"), "1");
  EXPECT_EQ(Texto(dm, "CODIGOEMPCONTRATAAPRENDIZ"), std::to_string(kEmpresaDemo));
  dm.Cancelar();
}

// A code another contract holds gives way to the next free one on insertion;
// the registration number goes along only when it was that code.
TEST_P(RuvDMFuncionarioINSFormTeste, CodigoTomadoNaInclusaoDaLugarAoProximo) {
  const std::int64_t proximo = ProximoCodigoDemo();
  const std::int64_t tomado = ContratoExistenteDemo();
  struct Caso {
    const char* nome;
    bool matriculaIgualAoCodigo;
  };
  for (const Caso& c : {Caso{"matrícula própria", false}, Caso{"matrícula seguia o código", true}}) {
    SCOPED_TRACE(c.nome);
    auto& dm = NovoCadastro();
    const std::string matriculaAntes =
        c.matriculaIgualAoCodigo ? std::to_string(tomado) : std::string("ABC-1");
    dm.nClientDataSet().FieldByName("MATRICULAESOCIAL").DefinirValor(matriculaAntes);
    Mudar(dm, "CODIGOFUNCCONTR", static_cast<std::int32_t>(tomado));
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInt64(), proximo);
    const std::string esperada = c.matriculaIgualAoCodigo
                                     ? std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(kEmpresaDemo))
                                     : matriculaAntes;
    EXPECT_EQ(Texto(dm, "MATRICULAESOCIAL"), esperada);
    dm.Cancelar();
  }
}

// An existing contract being edited keeps the code it has.
TEST_P(RuvDMFuncionarioINSFormTeste, ContratoEmEdicaoMantemOCodigo) {
  const std::int64_t existente = ContratoExistenteDemo();
  auto& dm = Cadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  auto lido = ExecutarSQL("SELECT T.* FROM FUNCIONARIO T WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :C",
                          {{"E", kEmpresaDemo}, {"C", existente}});
  ASSERT_FALSE(lido->IsEmpty());
  ds.CarregarLinhasDe(*lido);
  ds.First();
  ds.Edit();
  dm.ChecarConfigurarAutoValor(ds.FieldByName("CODIGOFUNCCONTR"));
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInt64(), existente);
  dm.Cancelar();
}

// An empty registration number is the code's, or the next free number when
// another contract already holds that one.
TEST_P(RuvDMFuncionarioINSFormTeste, MatriculaVaziaSegueOCodigoOuOProximoNumeroLivre) {
  const std::int64_t proximo = ProximoCodigoDemo();
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = :M WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                    {{"M", std::to_string(proximo)}, {"E", kEmpresaDemo}, {"C", ContratoExistenteDemo()}});
  const std::int64_t livre = TneSocialUtil::PegarProximaMatriculaeSocial(kEmpresaDemo);
  auto& dm = NovoCadastro();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInt64(), proximo);
  EXPECT_EQ(Texto(dm, "MATRICULAESOCIAL"), std::to_string(livre));
  EXPECT_NE(Texto(dm, "MATRICULAESOCIAL"), std::to_string(proximo));
  dm.Cancelar();
}

// A wrong PIS or CPF is the field's error on the whole row's pass and a
// plain one after the field changed; a right one is laid into its mask.
TEST_P(RuvDMFuncionarioINSFormTeste, PISECPFFormatadosEConferidos) {
  struct Caso {
    const char* campo;
    const char* digitado;
    bool linhaInteira;
    const char* erro;
    const char* formatado;
  };
  const Caso casos[] = {
      {"PISFUNC", "12056712344", false, "", "120.56712.34.4"},
      {"PISFUNC", "12056712345", false, kMsgPISInvalido, nullptr},
      {"PISFUNC", "12056712345", true, "PISFUNC: Número do PIS inválido!", nullptr},
      {"CPFFUNC", "52998224725", false, "", "529.982.247-25"},
      {"CPFFUNC", "52998224726", false, kMsgCPFInvalidoINS, nullptr},
      {"CPFFUNC", "52998224726", true, "CPFFUNC: CPF inválido!", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.digitado + (c.linhaInteira ? " (linha)" : ""));
    auto& dm = NovoCadastro();
    TnField& f = dm.nClientDataSet().FieldByName(c.campo);
    std::string erro;
    if (c.linhaInteira) {
      // The field's own reactions may refuse it already; the row's pass is what is looked at.
      (void)Erro([&] { f.DefinirValor(std::string(c.digitado)); });
      erro = Erro([&] { dm.ConfigurarAutoValor(nullptr); });
    } else {
      erro = Erro([&] { Mudar(dm, c.campo, std::string(c.digitado)); });
    }
    EXPECT_EQ(erro, c.erro);
    if (c.formatado) {
      EXPECT_EQ(Texto(dm, c.campo), c.formatado);
    }
    dm.Cancelar();
  }
}

// Verde e Amarelo contracts (107, 108) always take the 13th salary
// and vacations in advance; for any other category the INSS inscription's
// pass and the row's pass put it back to "0".
TEST_P(RuvDMFuncionarioINSFormTeste, Categorias107E108AntecipamDecimoTerceiroEFerias) {
  struct Caso {
    int categoria;
    const char* passe;  // nullptr: the whole row
    const char* antes;
    const char* depois;
  };
  const Caso casos[] = {{107, nullptr, "0", "1"}, {108, "NUMEROINSCRINSS", "0", "1"}, {107, "DATAADM", "0", "1"},
                        {101, "NUMEROINSCRINSS", "1", "0"}, {101, nullptr, "1", "0"}, {101, "DATAADM", "1", "1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.categoria) + " " + (c.passe ? c.passe : "(linha)"));
    auto& dm = NovoCadastro();
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.FieldByName("CATEGESOCIAL").DefinirValor(static_cast<std::int16_t>(c.categoria));
    ds.FieldByName("ANTECIPDECIMOTERCEIROEFERIAS").DefinirValor(std::string(c.antes));
    dm.ConfigurarAutoValor(c.passe ? &ds.FieldByName(c.passe) : nullptr);
    EXPECT_EQ(Texto(dm, "ANTECIPDECIMOTERCEIROEFERIAS"), c.depois);
    dm.Cancelar();
  }
}

TEST_P(RuvDMFuncionarioINSFormTeste, SalarioPorHoraMostraSeisDecimais) {
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  for (const auto& [tipo, formato] : {std::pair{5, "#,##0.000000"}, std::pair{1, "#,##0.00"}}) {
    SCOPED_TRACE(tipo);
    ds.FieldByName("TIPOSALARIO").DefinirValor(static_cast<std::int16_t>(tipo));
    dm.ConfigurarAutoFormato(&ds.FieldByName("TIPOSALARIO"));
    EXPECT_EQ(ds.FieldByName("ANTECSAL").DisplayFormat, formato);
    EXPECT_EQ(ds.FieldByName("COMPLSAL").DisplayFormat, formato);
  }
  dm.Cancelar();
}

// The company is gCodigoEmpresa's number; anything else is company 0.
TEST_P(RuvDMFuncionarioINSFormTeste, EmpresaDoParametroOuZero) {
  for (const auto& [parametro, empresa] : {std::pair{"1", 1}, std::pair{"abc", 0}, std::pair{"1x", 0}}) {
    SCOPED_TRACE(parametro);
    SetarValorExternalVar("gCodigoEmpresa", parametro);
    EXPECT_EQ(Cadastro().CodigoEmpresa(), empresa);
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
  }
}

// The web client reads the company's switches through the published method;
// no service token ever leaves the server.
TEST_P(RuvDMFuncionarioINSFormTeste, ConfiguracaoDoClienteWebSemToken) {
  auto& dm = Cadastro();
  const auto metodo = MetodoCloud("TnRuvDMFuncionarioINS", "PegarJsonConfigExtra");
  ASSERT_TRUE(metodo.has_value());
  const nlohmann::ordered_json config = nlohmann::ordered_json::parse((*metodo)(dm, "{}"));
  std::vector<std::string> membros;
  for (const auto& [nome, valor] : config.items()) membros.push_back(nome);
  EXPECT_EQ(membros, (std::vector<std::string>{"DIVERSASATIVCNAE", "gUtilFuncao", "tntjDemaisTiposJornada", "gUtilPPP",
                                               "gUtilCalcProf", "gUtilRefeicao", "gUtilEstrutSal", "gContabiliza",
                                               "CountSeguro", "gRegistroInformat"}));
  EXPECT_FALSE(config.contains("BearerTokenCEP"));
  EXPECT_EQ(config["tntjDemaisTiposJornada"], 9);
  EXPECT_EQ(config["CountSeguro"], PegarQtdRegistro("SEGURO", "CODIGOSEGURO", "CODIGOSEGURO <> 0"));
}

// Another module's refresh keeps the row being typed, and the screen open.
TEST_P(RuvDMFuncionarioINSFormTeste, AtualizacaoMantemALinhaDigitada) {
  auto& dm = NovoCadastro();
  dm.nClientDataSet().FieldByName("NOMEFUNCGRAVA").DefinirValor(std::string("MARIA DA SILVA"));
  EXPECT_EQ(AtualizarDM("TnRuvDMFuncionarioINS", kEmpresaDemo), 1);
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "MARIA DA SILVA");
  EXPECT_NE(InstanciasDM(Contexto()).FindGlobalDataModule("nRuvDMFuncionarioINS"), nullptr);
  dm.Cancelar();
}

// The form's insert starts afresh: what was pending is discarded, not saved.
TEST_P(RuvDMFuncionarioINSFormTeste, InclusaoDescartaALinhaPendente) {
  const auto contratos = PegarQtdRegistro("FUNCCONTRATO", "*");
  auto& dm = NovoCadastro();
  dm.nClientDataSet().FieldByName("NOMEFUNCGRAVA").DefinirValor(std::string("JOSE PENDENTE"));
  TnAction* inserir = dm.ActionsDataSet().FindAction("actDataSetInsert");
  ASSERT_NE(inserir, nullptr);
  EXPECT_EQ(Erro([&] { inserir->Execute(); }), "");
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "");
  EXPECT_EQ(PegarQtdRegistro("FUNCCONTRATO", "*"), contratos);
  dm.Cancelar();
}

// The director's and the ordinary worker's buttons number the new row after
// the company's highest contract of that kind; none of the kind is an
// ordinary insert.
TEST_P(RuvDMFuncionarioINSFormTeste, NovoFuncionarioNumeradoPeloTipo) {
  for (const auto& [acao, diretor] : {std::pair{"actNovoFuncDiretor", true}, std::pair{"actNovoFuncNormal", false}}) {
    SCOPED_TRACE(acao);
    const TnValor maior = PegarValorCampo(
        "FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR", "MAX(F.CODIGOFUNCCONTR)",
        std::string("F.CODIGOEMPRESA = :E AND ") + (diretor ? "" : "NOT ") + "T.TIPOCONTR IN ('04', '08')",
        {{"E", kEmpresaDemo}});
    const std::int64_t seguinte = maior.EhNulo() ? ProximoCodigoDemo() : maior.ComoInt64() + 1;
    std::string matricula = std::to_string(seguinte);
    if (TneSocialUtil::ExisteMatriculaeSocial(kEmpresaDemo, matricula))
      matricula = std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(kEmpresaDemo));
    // A code another contract holds moves on to the next free one, and the
    // registration number that was that code with it.
    const bool tomado = PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                         {{"E", kEmpresaDemo}, {"C", seguinte}});
    const std::int64_t esperado = tomado ? ProximoCodigoDemo() : seguinte;
    if (tomado && matricula == std::to_string(seguinte))
      matricula = std::to_string(TneSocialUtil::PegarProximaMatriculaeSocial(kEmpresaDemo));
    auto& dm = NovoCadastro();
    dm.nClientDataSet().FieldByName("NOMEFUNCGRAVA").DefinirValor(std::string("PENDENTE"));
    TnAction* botao = dm.ActionsDataSet().FindAction(acao);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(Erro([&] { botao->Execute(); }), "");
    EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
    EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "");
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInt64(), esperado);
    EXPECT_EQ(Texto(dm, "MATRICULAESOCIAL"), matricula);
    dm.Cancelar();
  }
}

// The company's own copies of the general registries narrow their lookups;
// the other companies' lookups keep only their kind.
TEST_P(RuvDMFuncionarioINSFormTeste, FiltrosDasConsultas) {
  auto& dm = Cadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  struct Caso {
    const char* campo;
    const char* antes;
    const char* depois;
  };
  for (const Caso& c : {Caso{"INSTITUICAOENSINO", "", "(TIPOOUTEMP = 17)"},
                        Caso{"AGENTEINTEGRACAO", "CODIGOEMPRESA = 1", "(CODIGOEMPRESA = 1) and (TIPOOUTEMP = 18)"},
                        Caso{"NOMEFUNCGRAVA", "X = 1", "X = 1"}}) {
    SCOPED_TRACE(c.campo);
    std::string filtro = c.antes;
    dm.DepoisCriarFiltro(ds.FieldByName(c.campo), filtro);
    EXPECT_EQ(filtro, c.depois);
  }
  // The company's own professional councils and street types.
  Esvaziar({"CONSELHOPROFISEMPRESA", "TIPOLOGRADOUROEMPRESA"});
  Semear("CONSELHOPROFISEMPRESA", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOCONSELHO", 3}});
  Semear("TIPOLOGRADOUROEMPRESA", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOTIPOLOGRAD", 7}});
  for (const Caso& c : {Caso{"CODIGOCONSELHO", "", "CODIGOCONSELHO IN (3)"},
                        Caso{"CODIGOTIPOLOGRAD", "X = 1", "(X = 1) and CODIGOTIPOLOGRAD IN (7)"}}) {
    SCOPED_TRACE(c.campo);
    std::string filtro = c.antes;
    dm.DepoisCriarFiltro(ds.FieldByName(c.campo), filtro);
    EXPECT_EQ(filtro, c.depois);
  }
}

// The form's own buttons exist only where a person has the form.
TEST_P(RuvDMFuncionarioINSFormTeste, BotoesSoComFormulario) {
  struct Caso {
    const char* modo;
    bool http, httpExe, semForm, botoes;
  };
  for (const Caso& c : {Caso{"formulário", false, false, false, true}, Caso{"http", true, false, false, false},
                        Caso{"executável web", false, true, false, false},
                        Caso{"sem formulário", false, false, true, false}}) {
    SCOPED_TRACE(c.modo);
    TnModosHost& modos = ModosHost(Contexto());
    const TnModosHost antes = modos;
    modos.http = c.http;
    modos.httpExe = c.httpExe;
    auto& dm = c.semForm ? dynamic_cast<TnRuvDMFuncionarioINS&>(InstanciasDM(Contexto()).PrepararDM("TnRuvDMFuncionarioINS"))
                         : Cadastro();
    for (const char* acao : {"actNovoFuncDiretor", "actNovoFuncNormal", "actBuscaDadosRFB"})
      EXPECT_EQ(dm.ActionsDataSet().FindAction(acao) != nullptr, c.botoes) << acao;
    modos = antes;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
  }
}

// The organisation chart belongs to an establishment: left without one, it is
// cleared and the establishment is asked for.
TEST_P(RuvDMFuncionarioINSFormTeste, OrganogramaPedeAFilial) {
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.FieldByName("CODIGOESTAB").Clear();
  ds.FieldByName("CLASSIFORGAN").DefinirValor(std::string("01.01"));
  EXPECT_EQ(Erro([&] { dm.SairCampo("CLASSIFORGAN"); }), std::string("CODIGOESTAB: ") + kMsgFilialNaoInformada);
  EXPECT_TRUE(ds.FieldByName("CLASSIFORGAN").EhNulo());
  dm.Cancelar();
}

// The revenue's records name the worker being typed; they need the birth date.
TEST_P(RuvDMFuncionarioINSFormTeste, BuscaNaReceitaPreencheONome) {
  struct TnReceitaFalsa : ITnServicoRFB {
    std::optional<TnDadosRFB> Consultar(std::string_view, std::string_view) override {
      return TnDadosRFB{.nome = "ANA RECEITA", .nomeSocial = ""};
    }
  };
  InstalarServicoRFB(std::make_unique<TnReceitaFalsa>());
  struct TnRemoverReceita {
    ~TnRemoverReceita() { InstalarServicoRFB(nullptr); }
  } remover;
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  TnAction* busca = dm.ActionsDataSet().FindAction("actBuscaDadosRFB");
  ASSERT_NE(busca, nullptr);
  ds.FieldByName("CPFFUNC").DefinirValor(std::string("529.982.247-25"));
  EXPECT_EQ(Erro([&] { busca->Execute(); }), std::string("DATANASC: ") + kMsgRFBSemNascimento);
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "");
  ds.FieldByName("DATANASC").DefinirValor(Data("10/05/1990"));
  EXPECT_EQ(Erro([&] { busca->Execute(); }), "");
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "ANA RECEITA");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSFormTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSForm_U_test
}  // namespace corvane::teste
