#include "nValidarFieldImportacaoKiv_U.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nValidarFieldImportacaoKiv_U_test {

using namespace fw;
namespace {

// The portal's admission row: texts, the two salaries decimals.
const char* const kCamposCadastro[] = {
    "SEXO",           "RACACOR",        "NACIONALIDADE",   "GRAUINSTR",   "CATEGORIA",   "CODIGOLOCALCTB",
    "DATACONTREXP1",  "DATACONTREXP2",  "DIACONTREXP",     "DIAPRORROGCONTREXP", "DATAADM", "DESCCONTRIBSIND",
    "DESCANOADMISSAO", "CODIGOTIPOCONTR", "CODIGOESTRUTSAL", "CPFFUNC",   "PISFUNC",     "CEPFUNC",
    "NUMEROCELULAR",  "NUMEROFONE",     "LOCALCTBRATEIO",  "NOMEFUNC",    "MAE",         "TIPOVISTO"};

class ValidarFieldImportacaoKivTeste : public fw::teste::TnTesteModulo {
 protected:
  // A contract type of each kind the cases name, on codes of their own.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    auto tipos = ExecutarSQL("SELECT CODIGOTIPOCONTR FROM TIPOCONTRATO ORDER BY CODIGOTIPOCONTR");
    for (tipos->First(); !tipos->Eof() && codigos_.size() < 4; tipos->Next())
      codigos_.push_back(tipos->Fields(0).ComoString());
    ASSERT_EQ(codigos_.size(), 4u);
    const char* kinds[] = {"08", "01", "09", "02"};
    for (std::size_t i = 0; i < codigos_.size(); ++i)
      ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = :T WHERE CODIGOTIPOCONTR = :C",
                        {{"T", TnValor(std::string(kinds[i]))}, {"C", TnValor(std::stoi(codigos_[i]))}});
  }
  // The code of the contract type of a kind ("08", "01", "09", "02").
  std::string Tipo(const std::string& kind) const {
    const std::map<std::string, std::size_t> ordem{{"08", 0}, {"01", 1}, {"09", 2}, {"02", 3}};
    return codigos_[ordem.at(kind)];
  }

  // The value the checker gives `campo` of a row holding `valores` (an
  // absent name is null); `ausentes` are left out of the row.
  TnValor Valor(const std::string& campo, const std::map<std::string, std::optional<std::string>>& valores,
                const std::set<std::string>& ausentes = {}) {
    cadastro_ = std::make_unique<TnClientDataSet>();
    for (const char* nome : kCamposCadastro)
      if (!ausentes.count(nome)) cadastro_->AdicionarCampo(nome, {TnTipoCampo::String, 500});
    cadastro_->AdicionarCampo("SALCARNE", {TnTipoCampo::FMTBCD, 0, 10, 2});
    cadastro_->AdicionarCampo("VALORSAL", {TnTipoCampo::FMTBCD, 0, 10, 2});
    cadastro_->CreateDataSet();
    cadastro_->Append();
    for (const auto& [nome, valor] : valores)
      if (valor) {
        TnField& f = cadastro_->FieldByName(nome);
        f.DefinirValor(f.DataType() == TnTipoCampo::FMTBCD ? ValorDigitado(*valor, f.Tipo()) : TnValor(*valor));
      }
    cadastro_->Post();
    return TValidarFieldImportacaoKiv::New(cadastro_->FieldByName(campo))->DataInfoCadastro(*cadastro_).PegarValor();
  }
  static std::string Texto(const TnValor& v) {
    if (v.EhNulo()) return "(nulo)";
    return v.Tipo() == TnTipoCampo::FMTBCD ? TnValor(v.ComoDecimal(2)).ComoString() : v.ComoString();
  }

  std::vector<std::string> codigos_;
  std::unique_ptr<TnClientDataSet> cadastro_;
};

TEST_P(ValidarFieldImportacaoKivTeste, ValorDeCadaCampo) {
  Contexto().SetarValorExternalVar("gContabiliza", "0");
  struct Caso {
    const char* descricao;
    std::string campo;
    std::map<std::string, std::optional<std::string>> valores;
    std::string esperado;
    std::set<std::string> ausentes = {};
  };
  const std::vector<Caso> casos = {
      {"sexo nulo", "SEXO", {}, "1"},
      {"raça nula", "RACACOR", {}, "9"},
      {"nacionalidade nula", "NACIONALIDADE", {}, "10"},
      {"instrução nula", "GRAUINSTR", {}, "07"},
      {"categoria nula", "CATEGORIA", {}, "01"},
      {"\"null\" é nulo", "SEXO", {{"SEXO", "null"}}, "1"},
      {"\"NULL\" é um valor", "SEXO", {{"SEXO", "NULL"}}, "NULL"},
      {"campo preenchido", "SEXO", {{"SEXO", "2"}}, "2"},
      {"sem regra fica nulo", "NOMEFUNC", {}, "(nulo)"},
      {"mãe vazia", "MAE", {}, ""},
      {"visto zero", "TIPOVISTO", {{"TIPOVISTO", "null"}}, "0"},
      {"rateio do funcionário", "LOCALCTBRATEIO", {}, "1"},
      {"local contábil sem contabilização", "CODIGOLOCALCTB", {}, "0"},
      {"experiência sem dias no cadastro", "DATACONTREXP1", {{"DATAADM", "01/04/2026"}}, "0", {"DIACONTREXP"}},
      {"fim da experiência", "DATACONTREXP1", {{"DATAADM", "01/04/2026"}, {"DIACONTREXP", "45"}}, "15/05/2026"},
      {"fim da prorrogação", "DATACONTREXP2",
       {{"DATAADM", "01/04/2026"}, {"DIACONTREXP", "45"}, {"DIAPRORROGCONTREXP", "45"}}, "29/06/2026"},
      {"diretor aposentado não desconta", "DESCCONTRIBSIND", {{"CODIGOTIPOCONTR", Tipo("08")}}, "0"},
      {"prazo determinado desconta", "DESCCONTRIBSIND", {{"CODIGOTIPOCONTR", Tipo("01")}}, "1"},
      {"tipo desconhecido desconta", "DESCCONTRIBSIND", {{"CODIGOTIPOCONTR", "9999"}}, "1"},
      {"admissão em 31/03", "DESCANOADMISSAO", {{"DATAADM", "31/03/2026"}}, "0"},
      {"admissão em 01/04", "DESCANOADMISSAO", {{"DATAADM", "01/04/2026"}}, "1"},
      {"sem admissão", "DESCANOADMISSAO", {}, "0"},
      {"cooperado sem estrutura", "SALCARNE",
       {{"CODIGOTIPOCONTR", Tipo("09")}, {"CODIGOESTRUTSAL", "0"}, {"VALORSAL", "2.500,00"}}, "2500.00"},
      {"cooperado com estrutura", "SALCARNE",
       {{"CODIGOTIPOCONTR", Tipo("09")}, {"CODIGOESTRUTSAL", "3"}, {"VALORSAL", "2500,00"}}, "0.00"},
      {"salário do carnê dado", "SALCARNE",
       {{"SALCARNE", "1800,00"}, {"CODIGOTIPOCONTR", Tipo("02")}, {"CODIGOESTRUTSAL", "3"}, {"VALORSAL", "2500,00"}},
       "1800.00"},
      {"prazo indeterminado sem estrutura", "SALCARNE",
       {{"CODIGOTIPOCONTR", Tipo("02")}, {"VALORSAL", "2500,00"}}, "0.00"},
      {"CPF sem pontuação", "CPFFUNC", {{"CPFFUNC", "12345678909"}}, "123.456.789-09"},
      {"CPF com pontuação", "CPFFUNC", {{"CPFFUNC", "123.456.789-09"}}, "123.456.789-09"},
      {"PIS", "PISFUNC", {{"PISFUNC", "120.5478658-5"}}, "120.54786.58.5"},
      {"CEP", "CEPFUNC", {{"CEPFUNC", "01310100"}}, "01.310-100"},
      {"celular de onze dígitos", "NUMEROCELULAR", {{"NUMEROCELULAR", "11987654321"}}, "11987654321"},
      {"celular de nove dígitos", "NUMEROCELULAR", {{"NUMEROCELULAR", "987654321"}}, "987654321"},
      {"telefone nulo", "NUMEROFONE", {}, "0"},
      {"telefone que não é número", "NUMEROFONE", {{"NUMEROFONE", "(11) 3333"}}, "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    EXPECT_EQ(Texto(Valor(c.campo, c.valores, c.ausentes)), c.esperado);
  }
  // The mobile number within 32 bits is an integer; beyond, the text as given.
  EXPECT_EQ(Valor("NUMEROCELULAR", {{"NUMEROCELULAR", "987654321"}}).Tipo(), TnTipoCampo::Integer);
  EXPECT_EQ(Valor("NUMEROCELULAR", {{"NUMEROCELULAR", "11987654321"}}).Tipo(), TnTipoCampo::String);
}

// With the accounting on (1 or 2) the accounting location stays empty.
TEST_P(ValidarFieldImportacaoKivTeste, LocalContabilSegueContabilizacao) {
  for (const auto& [contabiliza, esperado] :
       std::vector<std::pair<const char*, const char*>>{{"1", "(nulo)"}, {"2", "(nulo)"}, {"3", "0"}, {"x", "0"}}) {
    SCOPED_TRACE(contabiliza);
    Contexto().SetarValorExternalVar("gContabiliza", contabiliza);
    EXPECT_EQ(Texto(Valor("CODIGOLOCALCTB", {})), esperado);
  }
}

TEST_P(ValidarFieldImportacaoKivTeste, ChaveDoCampoEJson) {
  EXPECT_EQ(ChaveCampoImportacaoKiv(" nClientDataSetNomeFuncGrava "), "NOMEFUNCGRAVA");
  EXPECT_EQ(ChaveCampoImportacaoKiv("documentId"), "DOCUMENTID");
  EXPECT_EQ(ChaveCampoImportacaoKiv("CPFFUNC_ATTR"), "CPFFUNCATTR");
  Valor("SEXO", {});
  EXPECT_EQ(TValidarFieldImportacaoKiv::New(cadastro_->FieldByName("SEXO"))->ToJson(),
            R"({"FDataCadastro":0,"FField":"SEXO","FNomeCampo":""})");
}

TAVIREL_NOS_DOIS_MOTORES(ValidarFieldImportacaoKivTeste);

}  // namespace
}  // namespace nValidarFieldImportacaoKiv_U_test
}  // namespace corvane
