#include "nRuvDPImportarPessoaParaTerceiro_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPImportarPessoaParaTerceiro_U_test {

using namespace fw;
namespace {

// Persons of the fiscal module, their tax options, links and incoming
// entries, seeded afresh; the import runs for 03/2025 to 05/2025 with job
// title 2 unless a test says otherwise.
class RuvDPImportarPessoaParaTerceiroTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"LCTOFISENT", "PESSOAPRODUTORRURAL", "PESSOATRIBPRODRURAL"});
    proximo_ = PegarProximoCodigoSomente(Conexao(), "TERCEIRO", "CODIGOTERC");
  }
  void Pessoa(int codigo, const std::string& nome, const std::string& cpf, const char* produtor = "1",
              const char* inscr = "PR-1") {
    Semear("PESSOA", {{"CODIGOPESSOA", codigo}, {"NOMEPESSOA", nome}, {"TIPOINSCR", 1},
                      {"INSCRFEDERAL", cpf}, {"PRODUTRURAL", std::string(produtor)},
                      {"INSCRPROD", std::string(inscr)}, {"ENDERECOPESSOA", std::string("Estrada Velha")},
                      {"SIGLAESTADO", std::string("PR")}, {"DATANASC", fw::teste::Data("10/05/1970")}});
  }
  void Opcao(int pessoa, const char* competencia, int opcao) {
    Semear("PESSOATRIBPRODRURAL", {{"CODIGOPESSOA", pessoa}, {"COMPETENCIAINICIAL", fw::teste::Data(competencia)},
                                   {"OPCAOTRIBUTACAOPRODRURAL", opcao}});
  }
  void Vinculo(int pessoa, int juridica) {
    Semear("PESSOAPRODUTORRURAL", {{"CODIGOPESSOA", pessoa}, {"CODIGOPESSOAJURIDICA", juridica}});
  }
  void Entrada(int pessoa, const char* data) {
    Semear("LCTOFISENT", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOFISENT", ++chave_}, {"CODIGOESTAB", 1},
                          {"DATALCTOFIS", fw::teste::Data(data)}, {"CODIGOPESSOA", pessoa}});
  }
  // A producer with one option and one entry of its own.
  void Produtor(int codigo, const std::string& nome, const std::string& cpf, const char* entrada = "15/04/2025") {
    Pessoa(codigo, nome, cpf);
    Opcao(codigo, "01/01/2025", 1);
    Entrada(codigo, entrada);
  }
  // The run's error ("" when it ended) and its message tree in text.
  std::string Importar(const char* opcoes = "", const char* de = "03/2025", const char* ate = "05/2025",
                       const char* cargo = "2") {
    auto& p = Abrir<TnRuvDPImportarPessoaParaTerceiro>(kClasseImportarPessoaParaTerceiro);
    p.SetControlValues("pCompetInicial", de);
    p.SetControlValues("pCompetFinal", ate);
    p.SetControlValues("pCargo", cargo);
    p.SetControlValues("pIndOpcCP", opcoes);
    const std::string erro = Erro([&] { p.Processar(); });
    mensagens_ = p.Mensagens().EmTexto();
    return erro;
  }
  std::string Codigo(int n) const { return std::to_string(proximo_ + n); }
  std::string Importados() {
    return Linhas("SELECT CODIGOTERC, NOMETERC, CODIGOCARGO FROM TERCEIRO WHERE CODIGOTERC >= " + Codigo(0) +
                  " ORDER BY CODIGOTERC");
  }

  std::int64_t proximo_ = 0;
  std::int64_t chave_ = 900000;
  std::string mensagens_;
};

// Who the persons' query lists, as the cases the import must tell apart.
TEST_P(RuvDPImportarPessoaParaTerceiroTeste, QuemEhImportado) {
  Semear("TERCEIRO", {{"CODIGOTERC", 990001}, {"NOMETERC", std::string("Beto Já Terceiro")},
                      {"CPFTERC", std::string("111.444.777-35")}, {"INSCRPROD", std::string("PR-1")}});
  proximo_ = PegarProximoCodigoSomente(Conexao(), "TERCEIRO", "CODIGOTERC");
  Produtor(9151, "Beto Já Terceiro", "111.444.777-35");           // same CPF and inscription: not listed
  Produtor(9152, "Fazenda Entidade", "11.222.333/0001-81");        // producers are linked to it: never
  Pessoa(9153, "Caio Vinculado", "529.982.247-25");                // no entry of its own, its entity's counts
  Opcao(9153, "01/01/2025", 2);
  Vinculo(9153, 9152);
  Produtor(9154, "Dora Fim de Maio", "123.456.789-09", "31/05/2025");
  Produtor(9155, "Edu Início de Março", "935.411.347-80", "01/03/2025");
  Produtor(9156, "Fábio Junho", "111.111.111-11", "01/06/2025");   // outside the period
  Produtor(9157, "Gil Fevereiro", "222.222.222-22", "28/02/2025");  // outside the period
  Pessoa(9158, "Hugo Não Produtor", "248.438.034-80", "0");
  Opcao(9158, "01/01/2025", 1);
  Entrada(9158, "10/04/2025");
  Pessoa(9159, "Ivo Sem Opção", "481.773.860-27");  // no tax option row
  Entrada(9159, "10/04/2025");

  EXPECT_EQ(Importar(), "");
  EXPECT_EQ(Importados(), Codigo(0) + ",Caio Vinculado,2;" + Codigo(1) + ",Dora Fim de Maio,2;" + Codigo(2) +
                              ",Edu Início de Março,2;");
  // Caio keeps the one link it had.
  EXPECT_EQ(Linhas("SELECT CODIGOPESSOA, CODIGOPESSOAJURIDICA FROM PESSOAPRODUTORRURAL"), "9153,9152;");
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, DATAINICIALCOMPET, INDOPCCP FROM TERCEIROTRIBPRODRURAL WHERE CODIGOTERC >= " +
                   Codigo(0) + " ORDER BY CODIGOTERC"),
            Codigo(0) + ",01/01/2025,2;" + Codigo(1) + ",01/01/2025,1;" + Codigo(2) + ",01/01/2025,1;");
}

// Two option rows give one third party, with the first competence's option;
// the person's data reach the third party as the row gives them.
TEST_P(RuvDPImportarPessoaParaTerceiroTeste, DuasOpcoesUmTerceiro) {
  Pessoa(9201, "Ana Duas Opções", "529.982.247-25");
  Opcao(9201, "01/01/2025", 2);
  Opcao(9201, "01/01/2024", 1);
  Entrada(9201, "20/05/2025");
  EXPECT_EQ(Importar(), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, CPFTERC, INSCRPROD, PRODUTRURAL, ENDERTERC, SIGLAESTADO, DATANASC, "
                   "UTILIZASERVICOVARIAVEL, MULTVINCTERC, CATEGORIA, SEXO FROM TERCEIRO WHERE CODIGOTERC >= " +
                   Codigo(0)),
            Codigo(0) + ",529.982.247-25,PR-1,1,Estrada Velha,PR,10/05/1970,0,0,0,0;");
  EXPECT_EQ(Linhas("SELECT DATAINICIALCOMPET, INDOPCCP FROM TERCEIROTRIBPRODRURAL WHERE CODIGOTERC = " + Codigo(0)),
            "01/01/2024,1;");
  EXPECT_EQ(mensagens_, "[info] Terceiro Ana Duas Opções importado com sucesso.\n"
                        "[info] Produtor Rural " + Codigo(0) + " importado com sucesso.\n");
}

// Three persons, the second with an invalid CPF: the first and third take
// the codes one after the other; the job title is every new one's.
TEST_P(RuvDPImportarPessoaParaTerceiroTeste, CPFIncorretoNaoTomaCodigo) {
  Produtor(9301, "Primeiro", "529.982.247-25");
  Produtor(9302, "Segundo", "123.456.789-00");
  Produtor(9303, "Terceiro Certo", "123.456.789-09");
  EXPECT_EQ(Importar("", "03/2025", "05/2025", "3"), "");
  EXPECT_EQ(Importados(), Codigo(0) + ",Primeiro,3;" + Codigo(1) + ",Terceiro Certo,3;");
  EXPECT_NE(mensagens_.find("[erro] Terceiro Segundo não importado! Motivo: CPF incorreto.\n"), std::string::npos)
      << mensagens_;
}

// A tax option the registry refuses leaves the person out whole (no third
// party without its option), and the next person takes the code.
TEST_P(RuvDPImportarPessoaParaTerceiroTeste, OpcaoRecusadaDeixaAPessoaInteiraDeFora) {
  Pessoa(9401, "Opção Três", "529.982.247-25");
  Opcao(9401, "01/01/2025", 3);  // no such option: the tax-option registry refuses it
  Entrada(9401, "10/04/2025");
  Produtor(9402, "Depois Dele", "123.456.789-09");
  EXPECT_EQ(Importar(), "");
  EXPECT_EQ(Importados(), Codigo(0) + ",Depois Dele,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TERCEIRO WHERE NOMETERC = 'Opção Três'"), "0;");
  EXPECT_NE(mensagens_.find("[erro] Produtor Rural " + Codigo(0) + " não importado. Motivo: "), std::string::npos)
      << mensagens_;
  EXPECT_NE(mensagens_.find("[erro] Terceiro Opção Três não importado. Motivo: " +
                            std::string(kMsgErroGravarProdutorRural) + "\r\n"),
            std::string::npos)
      << mensagens_;
}

// The option filter keeps the persons whose option row is in it.
TEST_P(RuvDPImportarPessoaParaTerceiroTeste, FiltroDaOpcao) {
  Produtor(9501, "Opção Um", "529.982.247-25");
  Pessoa(9502, "Opção Dois", "123.456.789-09");
  Opcao(9502, "01/01/2025", 2);
  Entrada(9502, "10/04/2025");
  EXPECT_EQ(Importar("2"), "");
  EXPECT_EQ(Importados(), Codigo(0) + ",Opção Dois,2;");
}

TEST_P(RuvDPImportarPessoaParaTerceiroTeste, NinguemOuPainelInvalido) {
  Produtor(9601, "Fora do Período", "529.982.247-25", "10/01/2025");
  EXPECT_EQ(Importar(), "");
  EXPECT_EQ(mensagens_, std::string("[info] ") + kMsgImportacaoPessoaSemDados + "\n");
  EXPECT_EQ(Importados(), "");
  EXPECT_EQ(Importar("", "06/2025", "05/2025"), kMsgCompetenciaInicialMaior);
  EXPECT_EQ(Importar("", "03/2025", "05/2025", "999"), kMsgCargoImportacaoInexistente);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPImportarPessoaParaTerceiroTeste);

}  // namespace
}  // namespace nRuvDPImportarPessoaParaTerceiro_U_test
}  // namespace corvane
