/*
 * Exercises the CSV and JSON loan importers and the text converters for amounts, competences,
 * integers and dates. An import test builds a TnPainelConsignado, hands its parameters and notices
 * to the importer, then checks the returned list and the notices. CSV input goes through a file
 * written by Arquivo, while the checks on JSON keys call RegistroJSONConsignado on an object in
 * memory. The JSON import tests also depend on the database, where the certificate's expiry
 * decides whether the file is read, so Certificado must run before Importar.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corvane/webservices/loans/nRuvConsignadoTeste_U.h"
#include "corvane/webservices/loans/nRuvImporteConsignadoCSV_U.h"
#include "corvane/webservices/loans/nRuvImporteConsignadoJSON_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {
namespace nRuvImporteConsignado_U_test {

using namespace fw;
namespace {

// Rows are appended straight after this text and one case inserts a CR before its last character,
// so it must end in a line feed.
const char* const kCabecalho = teste::kCabecalhoCSVConsignado;

// Gives one complete row of 26 fields. The arguments go in raw, so an institution holding ';' must
// arrive already quoted or the later columns would shift.
std::string LinhaAna(const std::string& instituicao = "Banco Itaú", const std::string& parcela = "150.00") {
  return "341;" + instituicao +
         ";BARS0001;123.456.789-09;DEMO0001;1;CNPJ;12345678000195;Ana Souza;Empresa Demonstração;01/12/2030;"
         "30/11/2031;12/2030;11/2031;12;" +
         parcela + ";1,800.00;1,700.00;0;0;101;Empregado;12/2030;1;CNPJ;12345678000195\n";
}

// Two decimals, a decimal comma and no thousands separator: 1800 gives "1800,00".
std::string Dois(const TnDecimal& d) { return d.ParaTextoBR(2, false); }

std::string Arquivo(const std::string& nome, const std::string& conteudo) {
  return teste::ArquivoConsignadoTeste(nome, conteudo);
}

// The panel the import screen gives its importer.
struct TnPainelConsignado {
  // The default company must stay the one whose row Certificado updates, or the JSON tests would
  // depend on another company's certificate.
  explicit TnPainelConsignado(const std::string& arquivo, int empresa = 1) {
    params.AddItem("pArquivoAbrir", "Arquivo").SetValor(arquivo);
    params.AddItem("pCodigoEmpresa", "Empresa").SetValor(empresa);
    params.AddItem("pCompet", "Competência").SetValor(TnData::DeAnoMesDia(2030, 12, 1));
    params.AddItem("pLimparComandos", "Limpar Comandos API").SetValor(std::string("0"));
  }
  report::TnpqPowerParam params;
  // An expired certificate is reported here and not thrown, so the tests look at this object after
  // Importar returns.
  TnAviso aviso;
};

std::optional<TnListaConsignado> ImportarCSV(TnPainelConsignado& painel) {
  auto importador = TnRuvImporteConsignadoCSV::New();
  importador->SetParams(painel.params).SetProgresso(nullptr).SetAviso(painel.aviso);
  return importador->Importar();
}

TEST(TnRuvImporteConsignadoCSV, TheFileIsReadColumnByColumnWithItsQuotes) {
  struct Caso {
    const char* nome;
    std::string conteudo;
    std::size_t registros;
    const char* instituicao;
    const char* parcela;
  };
  // In the quoted case the outer quotes keep the ';' inside the field and each doubled quote
  // becomes one. The last case puts a byte order mark first and a CR before the header's line
  // feed, while its data row ends in a line feed alone; neither may reach the field values.
  const std::vector<Caso> casos = {
      {"só o cabeçalho", kCabecalho, 0, "", ""},
      {"uma linha", std::string(kCabecalho) + LinhaAna(), 1, "Banco Itaú", "150,00"},
      {"nome entre aspas com ;", std::string(kCabecalho) + LinhaAna("\"Banco; S.A. \"\"Um\"\"\""), 1,
       "Banco; S.A. \"Um\"", "150,00"},
      {"vírgula decimal", std::string(kCabecalho) + LinhaAna("Banco", "150,00"), 1, "Banco", "150,00"},
      {"marca UTF-8 e CR LF", "\xEF\xBB\xBF" + std::string(kCabecalho).insert(std::string(kCabecalho).size() - 1, "\r") + LinhaAna(), 1, "Banco Itaú",
       "150,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnPainelConsignado painel(Arquivo("emprestimos.csv", c.conteudo));
    const auto lista = ImportarCSV(painel);
    // A file with only the header still gives a list, an empty one; no value at all would mean
    // that the import stopped.
    ASSERT_TRUE(lista.has_value());
    ASSERT_EQ(lista->size(), c.registros);
    EXPECT_TRUE(painel.aviso.Vazio());
    // front() on an empty list is undefined, so the header-only case ends here.
    if (!c.registros) continue;
    const TNruveConsignadoRegistro& r = lista->front();
    EXPECT_EQ(r.IfConcessoraCodigo, "341");
    EXPECT_EQ(r.IfConcessoraDescricao, c.instituicao);
    EXPECT_EQ(r.Contrato, "BARS0001");
    EXPECT_EQ(r.CPF, "123.456.789-09");
    EXPECT_EQ(r.Matricula, "DEMO0001");
    EXPECT_EQ(r.InscricaoEmpregadorCodigo, 1);
    EXPECT_EQ(r.NumeroInscricaoEmpregador, "12345678000195");
    EXPECT_EQ(r.NomeTrabalhador, "Ana Souza");
    EXPECT_EQ(r.DataInicioContrato.ParaTextoBR(), "01/12/2030");
    EXPECT_EQ(r.DataFimContrato.ParaTextoBR(), "30/11/2031");
    // "12/2030" has no day and is read as the first of the month.
    EXPECT_EQ(r.CompetenciaInicioDesconto->ParaTextoBR(), "01/12/2030");
    EXPECT_EQ(r.CompetenciaFimDesconto->ParaTextoBR(), "01/11/2031");
    EXPECT_EQ(Dois(r.TotalParcelas), "12,00");
    EXPECT_EQ(Dois(r.ValorParcela), c.parcela);
    EXPECT_EQ(Dois(r.ValorEmprestimo), "1800,00");
    EXPECT_EQ(r.CategoriaTrabalhadorCodigo, 101);
    EXPECT_EQ(r.Competencia->ParaTextoBR(), "01/12/2030");
    EXPECT_EQ(r.NumeroInscricaoEstabelecimento, "12345678000195");
  }
}

TEST(TnRuvImporteConsignadoCSV, AMissingNameAShortLineOrABadDateEndTheImport) {
  {
    // A name made only of blanks counts as no name, and the exception must carry the alias of the
    // parameter to be filled in.
    TnPainelConsignado painel("  ");
    try {
      ImportarCSV(painel);
      ADD_FAILURE() << "sem erro";
    } catch (const EnParam& e) {
      EXPECT_EQ(e.Alias(), "pArquivoAbrir");
      EXPECT_STREQ(e.what(), kMsgInformeArquivoConsignado);
    }
  }
  struct Caso {
    std::string conteudo;
    const char* erro;
  };
  const Caso casos[] = {
      {std::string(kCabecalho) + "341;Banco;BARS0001\n", "A linha 2 do arquivo tem 3 campos; são esperados 26."},
      {std::string(kCabecalho) + LinhaAna() + "341;Banco;C2;1;M;1;CNPJ;1;Nome;Emp;xx;30/11/2031;12/2030;11/2031;1;1;1;"
                                              "1;0;0;101;E;12/2030;1;CNPJ;1\n",
       "Linha 3 do arquivo: 'xx' não é uma data válida."},
  };
  for (const Caso& c : casos) {
    TnPainelConsignado painel(Arquivo("curta.csv", c.conteudo));
    EXPECT_EQ(fw::teste::TnTesteModulo::Erro([&] { ImportarCSV(painel); }), c.erro);
  }
}

TEST(TnRuveConsignadoRegistro, AmountsCompetencesAndIntegersConvertAsTheListingWritesThem) {
  // A comma before a dot separates thousands, and so does a lone comma followed by three digits:
  // "1,234" is 1234,00 but "150,5" is 150,50. With several commas they are all dropped, and text
  // that is no number gives zero without an error.
  const std::pair<const char*, const char*> valores[] = {
      {"150,00", "150,00"}, {"1,234.56", "1234,56"}, {"150.5", "150,50"}, {"1,234", "1234,00"},
      {"150,5", "150,50"},  {"abc", "0,00"},         {"", "0,00"},        {"1,2,3", "123,00"}};
  for (const auto& [texto, esperado] : valores) EXPECT_EQ(Dois(ValorConsignado(texto)), esperado) << texto;
  // A full date keeps its day, while an unreadable or empty text gives no value and does not
  // throw.
  const std::pair<const char*, const char*> competencias[] = {
      {"12/2030", "01/12/2030"}, {" 15/03/2031 ", "15/03/2031"}, {"xx", ""}, {"", ""}};
  for (const auto& [texto, esperado] : competencias) {
    const auto c = CompetenciaConsignado(texto);
    EXPECT_EQ(c ? c->ParaTextoBR() : "", esperado) << texto;
  }
  // Blanks around the number are accepted, but "1a" gives 0, not its leading 1.
  EXPECT_EQ(InteiroConsignado(" 101 "), 101);
  EXPECT_EQ(InteiroConsignado("1a"), 0);
  // The time of day is dropped. Unlike a competence, an empty date throws.
  EXPECT_EQ(DataConsignado("01/12/2030 10:30:00").ParaTextoBR(), "01/12/2030");
  EXPECT_THROW(DataConsignado(""), std::invalid_argument);
}

// The listing's object in the dotted form, codes as numbers or texts.
nlohmann::json ObjetoPontuado() {
  // Codes are mixed on purpose, 341 as a number and "1" as text, and the two quantity keys are
  // left out so that their defaults can be checked.
  return nlohmann::json::parse(R"({"ifConcessora.codigo":341,"ifConcessora.descricao":"Banco",
    "contrato":"BARS0001","cpf":"12345678909","matricula":"DEMO0001","inscricaoEmpregador.codigo":"1",
    "inscricaoEmpregador.descricao":"CNPJ","numeroInscricaoEmpregador":"12345678000195",
    "nomeTrabalhador":"Ana Souza","nomeEmpregador":"Empresa","dataInicioContrato":"01/12/2030",
    "dataFimContrato":"30/11/2031","competenciaInicioDesconto":"12/2030","competenciaFimDesconto":"11/2031",
    "totalParcelas":12,"valorParcela":150.0,"valorEmprestimo":1800,"valorLiberado":1700.5,
    "categoriaTrabalhador.codigo":101,"categoriaTrabalhador.descricao":"Empregado","competencia":"12/2030",
    "inscricaoEstabelecimento.codigo":1,"inscricaoEstabelecimento.descricao":"CNPJ",
    "numeroInscricaoEstabelecimento":"12345678000195","dataAdmissao":"02/01/2020"})");
}

TEST(TnRuvImporteConsignadoJSON, TheFlatAndDottedFormsAndTheOptionalQuantities) {
  const TNruveConsignadoRegistro pontuado = RegistroJSONConsignado(ObjetoPontuado());
  EXPECT_EQ(pontuado.IfConcessoraCodigo, "341");
  EXPECT_EQ(pontuado.InscricaoEmpregadorCodigo, 1);
  EXPECT_EQ(pontuado.CategoriaTrabalhadorCodigo, 101);
  EXPECT_EQ(pontuado.QtdPagamentos, 0);
  EXPECT_EQ(pontuado.QtdEscrituracoes, 0);
  EXPECT_EQ(Dois(pontuado.ValorLiberado), "1700,50");
  EXPECT_EQ(pontuado.DataAdmissao->ParaTextoBR(), "02/01/2020");
  nlohmann::json plano;
  // The object needs a name of its own: items() refers to it, and a temporary could be destroyed
  // before the loop reads it.
  const nlohmann::json pontuadoJson = ObjetoPontuado();
  for (const auto& [k, v] : pontuadoJson.items()) {
    std::string chave = k;
    // Turns a dotted key into its flat form. In "ifConcessora.codigo" the dot is at 12; once it is
    // erased, position 12 holds 'c', which becomes 'C' and gives "ifConcessoraCodigo", the key
    // that selects the flat form. The cast to unsigned char is needed because toupper is undefined
    // for negative values.
    if (const auto p = chave.find('.'); p != std::string::npos) {
      chave.erase(p, 1);
      chave[p] = static_cast<char>(std::toupper(static_cast<unsigned char>(chave[p])));
    }
    plano[chave] = v;
  }
  // One quantity is a number and the other a text; both must be read as integers.
  plano["quantidadePagamentos"] = 2;
  plano["quantidadeEscrituracoes"] = "3";
  const TNruveConsignadoRegistro r = RegistroJSONConsignado(plano);
  EXPECT_EQ(r.IfConcessoraDescricao, "Banco");
  EXPECT_EQ(r.CategoriaTrabalhadorDescricao, "Empregado");
  EXPECT_EQ(r.QtdPagamentos, 2);
  EXPECT_EQ(r.QtdEscrituracoes, 3);
  // A key that is present but null must fail just as a missing one does.
  nlohmann::json nulo = ObjetoPontuado();
  nulo["contrato"] = nullptr;
  EXPECT_THROW(RegistroJSONConsignado(nulo), std::invalid_argument);
  nlohmann::json sem = ObjetoPontuado();
  sem.erase("cpf");
  EXPECT_THROW(RegistroJSONConsignado(sem), std::invalid_argument);
  EXPECT_TRUE(EhArquivoJSONConsignado("loans.JsOn"));
  EXPECT_FALSE(EhArquivoJSONConsignado("loans.csv"));
  // The dot is part of the extension, so the bare word does not qualify.
  EXPECT_FALSE(EhArquivoJSONConsignado("json"));
}

class ImporteConsignadoJSONTeste : public fw::teste::TnTesteModulo {
 protected:
  // Switches the proxy off so that the company's own expiry date decides. The date must be a valid
  // dd/mm/yyyy text, since the parsed result is used without a test.
  void Certificado(const char* vencimento) {
    Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = '0', CERTIFDIGITAL = 'demo.pfx', "
                       "CERTIFDIGITALVENC = :V WHERE CODIGOEMPRESA = 1",
                       {{"V", *TnData::LerBR(vencimento)}});
  }
  std::optional<TnListaConsignado> Importar(TnPainelConsignado& painel) {
    auto importador = TnRuvImporteConsignadoJSON::New();
    importador->SetParams(painel.params).SetAviso(painel.aviso);
    return importador->Importar();
  }
};

TEST_P(ImporteConsignadoJSONTeste, AJsonFileInAnyCaseIsReadWhileTheCertificateIsValid) {
  // An expiry this far ahead keeps the test independent of the day it runs.
  Certificado("31/12/2199");
  // The brackets make the single object an array, the form in which the listing is read.
  TnPainelConsignado painel(Arquivo("loans.JsOn", "[" + ObjetoPontuado().dump() + "]"));
  const auto lista = Importar(painel);
  ASSERT_TRUE(lista.has_value());
  ASSERT_EQ(lista->size(), 1u);
  EXPECT_EQ(lista->front().Contrato, "BARS0001");
  EXPECT_TRUE(painel.aviso.Vazio());
}

TEST_P(ImporteConsignadoJSONTeste, AnExpiredCertificateStopsBeforeTheFileIsRead) {
  Certificado("01/01/2020");
  // The test does not create this folder, so trying to open the file before checking the
  // certificate would not end in the single notice expected below.
  TnPainelConsignado painel((std::filesystem::path(::testing::TempDir()) / "sem_pasta_consignado/loans.json").string());
  const auto lista = Importar(painel);
  EXPECT_FALSE(lista.has_value());
  ASSERT_EQ(painel.aviso.Itens().size(), 1u);
  EXPECT_EQ(painel.aviso.Itens()[0].texto, kMsgCertificadoConsignado);
}

// Supplies the parameters for the TEST_P cases above, which have nothing to run with until they
// are instantiated.
TAVIREL_NOS_DOIS_MOTORES(ImporteConsignadoJSONTeste);

}  // namespace
}  // namespace nRuvImporteConsignado_U_test
}  // namespace corvane
