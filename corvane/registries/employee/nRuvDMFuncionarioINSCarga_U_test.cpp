#include <nlohmann/json.hpp>

#include "nCopiaSocioFuncionario_U.h"
#include "nFuncionarioINSTeste_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSCarga_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace fw;
using fw::teste::Data;
using fw::teste::Dec;

class RuvDMFuncionarioINSCargaTeste : public TnFuncionarioINSTeste {
 protected:
  static std::string Texto(TnRuvDMFuncionarioINS& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string("(nulo)") : f.ComoString();
  }

  void SemearSocio(int codigo, const char* nome, int tipoInscr, const char* inscricao) {
    Semear("SOCIO", {{"CODIGOEMPRESA", 1},
                     {"CODIGOSOCIO", codigo},
                     {"NOMESOCIO", nome},
                     {"ENDERECOSOCIO", "Rua das Flores"},
                     {"NUMENDERSOCIO", 120},
                     {"EMAIL", "socio@exemplo.com.br"},
                     {"TIPOINSCR", tipoInscr},
                     {"INSCRFEDERAL", inscricao},
                     {"DATAINICIOSOCIO", Data("01/02/2020")},
                     {"DATARG", Data("10/10/2010")}});
  }
};

// The key's values are the company and the contract; what is no number is
// 0, and company 0 has no contract.
TEST_P(RuvDMFuncionarioINSCargaTeste, CarregarRegistroPelaChave) {
  struct Caso {
    const char* chave;
    bool carregou;
    const char* nome;
  } casos[] = {
      {"CODIGOEMPRESA=1;CODIGOFUNCCONTR=2", true, "Bruno Lima"},
      {"CodigoEmpresa = 1 ; CodigoFuncContr = 3", true, "Carla Ferreira"},
      {"CODIGOEMPRESA=um;CODIGOFUNCCONTR=dois", false, "(nulo)"},
      {"CODIGOEMPRESA=1;CODIGOFUNCCONTR=99", false, "(nulo)"},
      {"CODIGOEMPRESA=1", false, "(nulo)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    auto& dm = Cadastro();
    EXPECT_EQ(dm.CarregarRegistro(c.chave), c.carregou);
    EXPECT_EQ(dm.EmEdicao(), c.carregou);
    EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
    EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), c.nome);
    EXPECT_EQ(&dm.Carga().GetDataInicial(), &dm.nClientDataSet().FieldByName(c.carregou ? "DATAHORACADAST" : "DATAADM"));
    dm.Cancelar();
  }
}

// The contract, its person, its parents and the latest row of each history.
TEST_P(RuvDMFuncionarioINSCargaTeste, CarregaContratoPessoaEUltimosHistoricos) {
  Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("01/01/2027")},
                         {"SEQ", 1}, {"CODIGOMOTIVO", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", Dec("2500.00")},
                         {"ORIGEMDADO", 2}});
  auto& dm = Cadastro();
  ASSERT_TRUE(dm.Carga().CarregarFuncionarioCompleto(1, 2));
  const std::pair<const char*, const char*> esperados[] = {
      {"CODIGOEMPRESA", "1"},          {"CODIGOFUNCCONTR", "2"}, {"CODIGOFUNCPESSOA", "2"},
      {"NOMEFUNCGRAVA", "Bruno Lima"}, {"CPFFUNC", "987.654.321-00"}, {"MATRICULAESOCIAL", "DEMO0002"},
      {"VALORSAL", "2500.00"},            {"CODIGOESCALA", "1"},    {"PAI", "(nulo)"},
      {"MAE", "Maria Lima"},
  };
  for (const auto& [campo, valor] : esperados) EXPECT_EQ(Texto(dm, campo), valor) << campo;
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAADM").ComoData(), Data("03/06/2024"));
  dm.Cancelar();
}

// The histories are outer-joined: a contract without any leaves them empty,
// over whatever the new row held.
TEST_P(RuvDMFuncionarioINSCargaTeste, ContratoSemHistoricosCarregaVazios) {
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 950}, {"CODIGOFUNCPESSOA", 1},
                          {"CODIGOTIPOCONTR", 1}, {"DATAADM", Data("01/04/2026")}, {"MATRICULAESOCIAL", "M950"}});
  auto& dm = Cadastro();
  ASSERT_TRUE(dm.Carga().CarregarFuncionarioCompleto(1, 950));
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "Ana Souza");
  for (const char* campo : {"CODIGOCARGO", "CODIGOESTAB", "CODIGOESCALA", "VALORSAL", "CODIGOSIND", "CODIGOSEGURO",
                            "NUMEROCTPS", "CODIGOLOCALCTB", "CODIGOQUALIF", "AGENTENOCIVO", "PAI", "MAE"})
    EXPECT_EQ(Texto(dm, campo), "(nulo)") << campo;
  dm.Cancelar();
}

// The person code's exit fills the person; in the web modes and without a
// form CarregarPessoa answers the person and leaves the row.
TEST_P(RuvDMFuncionarioINSCargaTeste, PessoaPeloCodigoEJSONSemForm) {
  auto& dm = Cadastro();
  Erro([&] { Digitar(dm, {{"CODIGOFUNCPESSOA", "3"}}); });
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "Carla Ferreira");
  EXPECT_EQ(Texto(dm, "CPFFUNC"), "111.444.777-35");
  dm.Cancelar();

  auto& novo = NovoCadastro();
  EXPECT_EQ(novo.Carga().CarregarPessoa(TnValor(4)), std::nullopt);
  EXPECT_EQ(Texto(novo, "NOMEFUNCGRAVA"), "Diego Martins");
  novo.Cancelar();

  novo.nClientDataSet().Append();
  novo.SetSemForm(true);
  const std::optional<std::string> documento = novo.Carga().CarregarPessoa(TnValor(1));
  novo.SetSemForm(false);
  ASSERT_TRUE(documento.has_value());
  const nlohmann::json pessoa = nlohmann::json::parse(*documento);
  EXPECT_EQ(pessoa.at("NOMEFUNC"), "Ana Souza");
  EXPECT_EQ(pessoa.at("NOMEFUNCGRAVA"), "Ana Souza");
  EXPECT_EQ(pessoa.at("CPFFUNC"), "123.456.789-09");
  EXPECT_EQ(Texto(novo, "NOMEFUNCGRAVA"), "(nulo)");
  novo.SetSemForm(true);
  EXPECT_EQ(novo.Carga().CarregarPessoa(TnValor(999)), "{}");
  novo.SetSemForm(false);
  novo.Cancelar();
}

TEST_P(RuvDMFuncionarioINSCargaTeste, PessoaDoContrato) {
  auto& dm = Cadastro();
  dm.Carga().CarregarFuncionarioCompleto(1, 3);
  EXPECT_EQ(dm.Carga().PegarCodigoFuncPessoaContrato(nullptr), 3);
  dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").DefinirValor(77);
  EXPECT_EQ(dm.Carga().PegarCodigoFuncPessoaContrato(nullptr), -1);
  dm.Cancelar();
}

// Only a new registration takes a copy; an existing contract ignores the
// button.
TEST_P(RuvDMFuncionarioINSCargaTeste, CopiarSoNaInclusao) {
  auto& dm = Cadastro();
  TnInterlocutorRoteiro& roteiro = Responder();
  ASSERT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
  dm.ClicarBotaoCampo("NOMEFUNCGRAVA");
  ASSERT_EQ(roteiro.Mensagens().size(), 1U);
  EXPECT_EQ(roteiro.Mensagens().back().texto, kMsgCopiarSoIncluindo);
  ASSERT_TRUE(dm.CarregarRegistro("CODIGOEMPRESA=1;CODIGOFUNCCONTR=2"));
  dm.ClicarBotaoCampo("NOMEFUNCGRAVA");
  EXPECT_EQ(roteiro.Mensagens().size(), 1U);
  EXPECT_TRUE(roteiro.Perguntas().empty());
  dm.Cancelar();
}

// A partner: its CPF only when its inscription is one; a director under the
// company's first director type it may use, nothing of the kind without one.
TEST_P(RuvDMFuncionarioINSCargaTeste, CopiarSocio) {
  SemearSocio(1, "Paula Sócia", 1, "529.982.247-25");
  SemearSocio(2, "Holding Sócia Ltda", 2, "11.222.333/0001-81");
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 7}, {"DESCRTIPOCONTR", "Diretor Estatutário"}, {"TIPOCONTR", "04"}});
  struct Caso {
    const char* nome;
    std::vector<int> tiposDaEmpresa;  // empty: the company uses every type
    bool comCopia;                    // the company keeps its own list
    const char* cpf;
    const char* tipoContrato;
    const char* vinculo;
  } casos[] = {
      {"Paula Sócia", {}, false, "529.982.247-25", "3", "80"},
      {"Holding Sócia Ltda", {1, 2, 3}, true, "(nulo)", "3", "80"},
      {"Paula Sócia", {1, 7}, true, "529.982.247-25", "7", "80"},
      {"Paula Sócia", {1, 2}, true, "529.982.247-25", "(nulo)", "(nulo)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " / " + c.tipoContrato);
    Esvaziar({"TIPOCONTRATOEMPRESA"});
    for (int tipo : c.tiposDaEmpresa) Semear("TIPOCONTRATOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOTIPOCONTR", tipo}});
    auto& dm = NovoCadastro();
    TnField& tipo = dm.nClientDataSet().FieldByName("CODIGOTIPOCONTR");
    TnField& vinculo = dm.nClientDataSet().FieldByName("TIPOVINCULO");
    tipo.Clear();
    vinculo.Clear();
    Responder({kLegendaSocios, c.nome});
    dm.ClicarBotaoCampo("NOMEFUNCGRAVA");
    EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), c.nome);
    EXPECT_EQ(Texto(dm, "ENDERFUNC"), "Rua das Flores");
    EXPECT_EQ(Texto(dm, "NUMEROENDER"), "120");
    EXPECT_EQ(Texto(dm, "ENDERELETR"), "socio@exemplo.com.br");
    EXPECT_EQ(Texto(dm, "CPFFUNC"), c.cpf);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAADM").ComoData(), Data("01/02/2020"));
    EXPECT_EQ(dm.nClientDataSet().FieldByName("EMISSRG").ComoData(), Data("10/10/2010"));
    EXPECT_EQ(Texto(dm, "CODIGOTIPOCONTR"), c.tipoContrato);
    EXPECT_EQ(Texto(dm, "TIPOVINCULO"), c.vinculo);
    dm.Cancelar();
  }
}

// The partner list closed without a choice changes nothing.
TEST_P(RuvDMFuncionarioINSCargaTeste, CopiaCanceladaNaoMudaNada) {
  SemearSocio(1, "Paula Sócia", 1, "529.982.247-25");
  auto& dm = NovoCadastro();
  dm.nClientDataSet().FieldByName("NOMEFUNCGRAVA").DefinirValor("Já digitado");
  Responder({kLegendaSocios, "Cancelar"});
  dm.ClicarBotaoCampo("NOMEFUNCGRAVA");
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "Já digitado");
  EXPECT_EQ(Texto(dm, "CPFFUNC"), "(nulo)");
  dm.Cancelar();
}

// An employee of another company: the person and what carries over come,
// the contract stays the active company's, the calculation form is the
// source's only where the company calculates teachers.
TEST_P(RuvDMFuncionarioINSCargaTeste, CopiarFuncionarioDeOutraEmpresa) {
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 7}, {"CODIGOFUNCPESSOA", 2},
                          {"CODIGOTIPOCONTR", 1}, {"DATAADM", Data("01/01/2023")}, {"MATRICULAESOCIAL", "E2M7"},
                          {"TIPOCONTA", 2}, {"FORMACALCULO", 3}});
  Semear("DEPENDENTE", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 7}, {"CODIGODEPEND", 1}, {"NOMEDEPEND", "Rosa Lima"},
                        {"DATANASC", Data("01/01/1960")}, {"PARENTESCO", "03"}, {"SEXO", 2}, {"LIVROREG", "12"},
                        {"FOLHALIVROREG", "7"}, {"ORIGEMDADO", 2}});
  struct Caso {
    const char* calculaProfessores;
    const char* formaCalculo;
  } casos[] = {{"0", "1"}, {"1", "3"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.calculaProfessores);
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET UTILCALCPROF = :V WHERE CODIGOEMPRESA = 1",
                      {{"V", c.calculaProfessores}});
    auto& dm = NovoCadastro();
    dm.nClientDataSet().FieldByName("PAI").DefinirValor("Pai digitado");
    dm.nClientDataSet().FieldByName("FICHAREG").DefinirValor(5);
    Responder({kLegendaFuncionarios, "2 / 7 - Bruno Lima"});
    dm.ClicarBotaoCampo("NOMEFUNCGRAVA");
    const std::pair<const char*, const char*> esperados[] = {
        {"CODIGOEMPRESA", "1"},   {"CODIGOFUNCPESSOA", "2"}, {"NOMEFUNCGRAVA", "Bruno Lima"},
        {"CPFFUNC", "987.654.321-00"}, {"TIPOCONTA", "2"},   {"FORMACALCULO", c.formaCalculo},
        {"PAI", "Pai digitado"},  {"MAE", "Rosa Lima"},     {"LIVROREG", "12"},
        {"FOLHALIVROREG", "7"},   {"FICHAREG", "(nulo)"},
    };
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(Texto(dm, campo), valor) << campo;
    dm.Cancelar();
  }
}

// The load-contract button lists the company's contracts; the one picked
// is loaded for editing, a cancelled pick loads nothing.
TEST_P(RuvDMFuncionarioINSCargaTeste, BotaoCarregarContrato) {
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 7}, {"CODIGOFUNCPESSOA", 2},
                          {"CODIGOTIPOCONTR", 1}, {"DATAADM", Data("01/01/2023")}, {"MATRICULAESOCIAL", "E2M7"}});
  auto& dm = Cadastro();
  TnInterlocutorRoteiro& roteiro = Responder({"Cancelar", "4 - Diego Martins"});
  ExecutarAcaoModulo(dm, "actCarregarFuncContrato");
  EXPECT_FALSE(dm.EmEdicao());
  EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
  ExecutarAcaoModulo(dm, "CarregarFuncContrato");
  ASSERT_EQ(roteiro.Perguntas().size(), 2U);
  const auto& itens = roteiro.Perguntas().back().legendas;
  EXPECT_EQ(std::count(itens.begin(), itens.end(), "7 - Bruno Lima"), 0);
  EXPECT_TRUE(dm.EmEdicao());
  EXPECT_EQ(Texto(dm, "CODIGOFUNCCONTR"), "4");
  EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), "Diego Martins");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSCargaTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSCarga_U_test
}  // namespace corvane::teste
