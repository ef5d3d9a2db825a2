#include "platform/bookkeeping/nEscritoresTrabalhador_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"

namespace corvane {
namespace nEscritoresTrabalhador_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
using namespace bookkeeping::teste;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using TnColunas = std::map<std::string, TnValor>;

// The demo company's workers, all with the same race, sex and address so that
// the cases below change one thing at a time: Ana (contract 1, person 1), Carla (3, with two
// children) and Diego (4, the one the cases without contract use).
class EscritoresTrabalhadorTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Semear("MUNICIPIO", {{"SIGLAESTADO", "EX"}, {"CODIGOMUNIC", 2}, {"NOMEMUNIC", "Lisboa"}});
    for (int pessoa : {1, 3, 4})
      Mudar("FUNCPESSOA", "CODIGOFUNCPESSOA", pessoa,
            {{"SEXO", 2}, {"RACACOR", 2}, {"CODIGOTIPOLOGRAD", 1}, {"ENDERFUNC", "Rua das Flores"},
             {"NUMEROENDER", 100}, {"BAIRROFUNC", "Centro"}, {"CEPFUNC", "01.001-000"}, {"SIGLAESTADO", "SP"},
             {"CODIGOMUNIC", 1}});
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }

  // UPDATE tabela SET colunas WHERE chave = valor, bound.
  void Mudar(const std::string& tabela, const std::string& chave, int valor, const TnColunas& colunas) {
    std::string sql = "UPDATE " + tabela + " SET ";
    TnParametros p;
    for (const auto& [coluna, v] : colunas) {
      if (p.Quantidade() > 0) sql += ", ";
      sql += coluna + " = :" + coluna;
      p.Adicionar(coluna, v);
    }
    p.Adicionar("CHAVE", valor);
    Conexao().Executar(sql + " WHERE " + chave + " = :CHAVE", p);
  }
  void MudarPessoa(int pessoa, const TnColunas& colunas) { Mudar("FUNCPESSOA", "CODIGOFUNCPESSOA", pessoa, colunas); }
  void MudarContrato(int contrato, const TnColunas& colunas) {
    Mudar("FUNCCONTRATO", "CODIGOFUNCCONTR", contrato, colunas);
  }

  // Generates, signs and validates the event against its layout.
  std::string Gerar(const std::string& evento, std::vector<TnCampoOperacao> chave) {
    controle_.SetChaveEvento(std::move(chave));
    const std::string xml = controle_.GerarXML(100, evento, kOperacaoInclusao);
    EXPECT_FALSE(xml.empty()) << evento;
    if (xml.empty()) return xml;
    controle_.AssinarXML(evento);
    controle_.Validar();
    return xml;
  }
  std::string GerarContrato(const std::string& evento, int contrato) {
    return Gerar(evento, {{"CODIGOFUNCCONTR", contrato}});
  }
  // The message of the generation's failure; "" when it made the event.
  std::string ErroGeracao(const std::string& evento, std::vector<TnCampoOperacao> chave) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(100, evento, kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "";
  }

  void Dependente(int contrato, int codigo, const TnColunas& mais) {
    TnColunas c{{"CODIGOEMPRESA", 1},     {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", codigo},
                {"NOMEDEPEND", "Dependente " + std::to_string(codigo)}, {"DATANASC", Data("10/10/2015")},
                {"PARENTESCO", "01"},     {"EHDEPENDENTEIR", "0"},       {"ORIGEMDADO", 2},
                {"CODIGOUSUARIO", 0},     {"DATAHORALCTO", TnDataHora::Agora()}};
    for (const auto& [k, v] : mais) c[k] = v;
    Semear("DEPENDENTE", c);
  }
  // Diego's contract as a worker without an employment contract.
  void TSV(int categoria, const TnColunas& mais = {}) {
    TnColunas c{{"CATEGESOCIAL", categoria}};
    for (const auto& [k, v] : mais) c[k] = v;
    MudarContrato(4, c);
  }
  void Escola(int codigo, const char* cnpj) {
    Conexao().Executar("DELETE FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :C", {{"C", codigo}});
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Escola " + std::to_string(codigo)},
                            {"TIPOOUTEMP", 17}, {"TIPOINSCR", cnpj ? 2 : 1},
                            {"INSCRFEDERAL", cnpj ? TnValor(cnpj) : TnValor()}, {"ENDEROUTEMP", "Av. Paulista"},
                            {"NUMEROENDER", "1000"}, {"BAIRROOUTEMP", "Bela Vista"}, {"CEP", "01310100"},
                            {"SIGLAESTADO", "SP"}, {"CODIGOMUNIC", 1}});
  }
  void Estagiario() {
    Escola(30, "11.222.333/0001-81");
    TSV(901, {{"NATUREZAESTAGIO", "0"}, {"NIVELESTAGIO", 4}, {"AREAATUACAO", "Desenvolvimento"},
              {"INSTITUICAOENSINO", 30}, {"DIACONTREXP", 365}, {"DIAPRORROGCONTREXP", 0},
              {"AGENTEINTEGRACAO", TnValor()}, {"CODIGOSUPERVISORESTAGIO", TnValor()}});
  }

  TnControleXMLeSocial controle_;
};

std::string Hoje() { return TnData::Hoje().ParaTextoISO(); }

// ---------------------------------------------------------------- S-2205

TEST_P(EscritoresTrabalhadorTeste, S2205DoTrabalhadorDemonstracaoValida) {
  const std::string xml = GerarContrato("S-2205", 1);
  EXPECT_THAT(xml, HasSubstr("<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"));
  EXPECT_THAT(xml, HasSubstr("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  EXPECT_THAT(xml, HasSubstr("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"));
  EXPECT_THAT(xml, HasSubstr("<alteracao><dtAlteracao>" + Hoje() + "</dtAlteracao><dadosTrabalhador>"
                             "<nmTrab>Ana Souza</nmTrab><sexo>F</sexo><racaCor>1</racaCor><estCiv>1</estCiv>"
                             "<grauInstr>07</grauInstr><paisNac>105</paisNac>"
                             "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua das Flores</dscLograd>"
                             "<nrLograd>100</nrLograd><bairro>Centro</bairro><cep>01001000</cep>"
                             "<codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
                             "<dependente><tpDep>09</tpDep><nmDep>Helena Souza</nmDep><dtNascto>1962-01-20"
                             "</dtNascto><cpfDep>60221407650</cpfDep><depIRRF>N</depIRRF><depSF>N</depSF>"
                             "<incTrab>N</incTrab></dependente></dadosTrabalhador>"))
      << "her mother, no income-tax dependant";
  EXPECT_THAT(xml, Not(HasSubstr("<nascimento>"))) << "the alteration carries paisNac alone";
  EXPECT_THAT(xml, HasSubstr("Id=\"" + controle_.GetIdEvento() + "\""));

  // The key's date is the alteration's.
  EXPECT_THAT(Gerar("S-2205", {{"CODIGOFUNCCONTR", 1}, {"DATAALTERACAO", Data("15/11/2026")}}),
              HasSubstr("<dtAlteracao>2026-11-15</dtAlteracao>"));
  EXPECT_THAT(Gerar("S-2205", {{"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/10/2026")}}),
              HasSubstr("<dtAlteracao>2026-10-01</dtAlteracao>"));
  // A key without a date: the date from which the transaction holds (a
  // dependant put on a health plan from the plan row's start).
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 100}, {"ESCRITURACAO", 1},
                              {"DATA", Data("01/02/2025")}, {"DATAHORALCTO", TnDataHora(Data("01/02/2025"))},
                              {"CODIGOUSUARIO", 1}, {"OPERACAO", 1}, {"EVENTO", "S-2205"}, {"TIPOENVIO", 1},
                              {"STATUS", 0}, {"TIPOAMBIENTE", 2}, {"ORIGEMDADO", 1},
                              {"DATAINICIOVALIDADE", Data("01/02/2025")}});
  EXPECT_THAT(GerarContrato("S-2205", 1), HasSubstr("<dtAlteracao>2025-02-01</dtAlteracao>"));
}

// The person's stored codes become the layout's, and the optional groups
// go only when the registry has them.
TEST_P(EscritoresTrabalhadorTeste, S2205MapeiaOsCodigosEOsGruposOpcionais) {
  struct Caso {
    const char* nome;
    TnColunas pessoa;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  const std::vector<Caso> casos = {
      {"sexo e raça", {{"SEXO", 1}, {"RACACOR", 8}}, {"<sexo>M</sexo><racaCor>3</racaCor>"}, {}},
      {"indígena", {{"RACACOR", 1}}, {"<racaCor>5</racaCor>"}, {}},
      {"casado por regime de bens", {{"ESTADOCIVIL", 9}}, {"<estCiv>2</estCiv>"}, {}},
      {"viúvo", {{"ESTADOCIVIL", 4}}, {"<estCiv>5</estCiv>"}, {}},
      {"concubinato sem código", {{"ESTADOCIVIL", 5}}, {"<racaCor>1</racaCor><grauInstr>"}, {"<estCiv>"}},
      {"especialização", {{"GRAUINSTR", 10}}, {"<grauInstr>10</grauInstr>"}, {}},
      {"Ph. D.", {{"GRAUINSTR", 13}}, {"<grauInstr>12</grauInstr>"}, {}},
      {"nome social", {{"NOMESOCIAL", "  Ana S.  "}}, {"<grauInstr>07</grauInstr><nmSoc>Ana S.</nmSoc><paisNac>"}, {}},
      {"sem nome social", {{"NOMESOCIAL", TnValor()}}, {}, {"<nmSoc>"}},
      {"sem número", {{"NUMEROENDER", TnValor()}, {"CODIGOTIPOLOGRAD", TnValor()}},
       {"<brasil><dscLograd>Rua das Flores</dscLograd><nrLograd>S/N</nrLograd>"}, {"<tpLograd>"}},
      {"endereço no exterior",
       {{"SIGLAESTADO", "EX"}, {"CODIGOMUNIC", 2}, {"PAISORIGEM", 6076}, {"CODIGOPOSTAL", "1000-001"},
        {"CEPFUNC", TnValor()}, {"COMPLENDER", "3º Esq"}},
       {"<endereco><exterior><paisResid>607</paisResid><dscLograd>Rua das Flores</dscLograd><nrLograd>100</nrLograd>"
        "<complemento>3º Esq</complemento><bairro>Centro</bairro><nmCid>Lisboa</nmCid>"
        "<codPostal>1000-001</codPostal></exterior></endereco>"},
       {"<brasil>"}},
      {"imigrante português", {{"NACIONALIDADE", 45}, {"TIPOVISTO", 12}, {"TMPRESID", 1}},
       {"<paisNac>607</paisNac>", "</endereco><trabImig><tmpResid>1</tmpResid><condIng>6</condIng></trabImig>"}, {}},
      {"refugiado de nacionalidade agrupada", {{"NACIONALIDADE", 48}, {"PAISORIGEM", 8508}, {"TIPOVISTO", 4}},
       {"<paisNac>850</paisNac>", "<trabImig><condIng>1</condIng></trabImig>"}, {}},
      {"estrangeiro sem visto", {{"NACIONALIDADE", 36}}, {"<paisNac>249</paisNac>"}, {"<trabImig>"}},
      {"brasileiro não tem grupo de imigrante", {{"TIPOVISTO", 1}}, {}, {"<trabImig>"}},
      {"deficiência e cota",
       {{"DEFVISUAL", "1"}, {"DEFCOTA", "1"}, {"DEFOBS", "Baixa visão"}},
       {"<infoDeficiencia><defFisica>N</defFisica><defVisual>S</defVisual><defAuditiva>N</defAuditiva>"
        "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
        "<infoCota>S</infoCota><observacao>Baixa visão</observacao></infoDeficiencia>"},
       {}},
      {"reabilitado fora da cota", {{"DEFREABILITADO", "1"}}, {"<reabReadap>S</reabReadap><infoCota>N</infoCota>"}, {}},
      {"sem deficiência", {}, {}, {"<infoDeficiencia>"}},
      {"contato",
       {{"DDDFONE", 11}, {"NUMEROFONE", 33334444}, {"ENDERELETR", "ana@exemplo.com.br"}},
       {"</endereco><contato><fonePrinc>1133334444</fonePrinc><emailPrinc>ana@exemplo.com.br</emailPrinc></contato>"},
       {}},
      {"celular sem fixo", {{"DDDCELULAR", 11}, {"NUMEROCELULAR", 987654321}},
       {"<contato><fonePrinc>11987654321</fonePrinc></contato>"}, {}},
      {"sem contato", {}, {}, {"<contato>"}},
  };
  // The person's own groups: Ana's mother apart.
  Conexao().Executar("DELETE FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().Executar("UPDATE FUNCPESSOA SET NOMESOCIAL = NULL, ESTADOCIVIL = 1, GRAUINSTR = 7, NACIONALIDADE = 10, "
                       "PAISORIGEM = NULL, TIPOVISTO = NULL, TMPRESID = NULL, SEXO = 2, RACACOR = 2, "
                       "DEFVISUAL = '0', DEFREABILITADO = '0', DEFCOTA = '0', DEFOBS = NULL, DDDFONE = NULL, "
                       "NUMEROFONE = NULL, DDDCELULAR = NULL, NUMEROCELULAR = NULL, ENDERELETR = NULL, "
                       "SIGLAESTADO = 'SP', CODIGOMUNIC = 1, CEPFUNC = '01001000', NUMEROENDER = 100, "
                       "CODIGOTIPOLOGRAD = 1, COMPLENDER = NULL, CODIGOPOSTAL = NULL WHERE CODIGOFUNCPESSOA = 1");
    if (!c.pessoa.empty()) MudarPessoa(1, c.pessoa);
    const std::string xml = GerarContrato("S-2205", 1);
    for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
    for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
  }
}

// Carla's two children: kinship, income tax (with the CPF the layout then
// asks), family allowance under the age limit; a nephew goes as "others",
// described; a dependant who died is no longer sent.
TEST_P(EscritoresTrabalhadorTeste, DependentesDoContrato) {
  Conexao().Executar("UPDATE DEPENDENTE SET CPFDEPEND = NULL WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 1");
  EXPECT_THAT(ErroGeracao("S-2205", {{"CODIGOFUNCCONTR", 3}}), HasSubstr("DEPENDENTE.CPFDEPEND"))
      << "an income-tax dependant without CPF";
  Conexao().Executar("UPDATE DEPENDENTE SET CPFDEPEND = '529.982.247-25', IDADELIMSALFAM = 14, SEXO = 1 "
                     "WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 1");
  Conexao().Executar("UPDATE DEPENDENTE SET CPFDEPEND = '862.231.260-04', PARENTESCO = '01', SEXO = 2, "
                     "INCAPAZTRABALHAR = '1' WHERE CODIGOFUNCCONTR = 3 AND CODIGODEPEND = 2");
  Dependente(3, 4, {{"PARENTESCO", "06"}, {"NOMEDEPEND", "Rui Sobrinho"}});
  Dependente(3, 5, {{"NOMEDEPEND", "Falecido"}, {"DATABAIXA", Data("01/01/2025")}});
  std::string xml = GerarContrato("S-2205", 3);
  EXPECT_THAT(xml, HasSubstr("<dependente><tpDep>03</tpDep><nmDep>Davi Ferreira</nmDep><dtNascto>2019-09-01"
                             "</dtNascto><cpfDep>52998224725</cpfDep><depIRRF>S</depIRRF><depSF>S</depSF>"
                             "<incTrab>N</incTrab></dependente>"));
  EXPECT_THAT(xml, HasSubstr("<dependente><tpDep>03</tpDep><nmDep>Elisa Ferreira</nmDep><dtNascto>2016-04-12"
                             "</dtNascto><cpfDep>86223126004</cpfDep><depIRRF>S</depIRRF><depSF>N</depSF>"
                             "<incTrab>S</incTrab></dependente>"));
  EXPECT_THAT(xml, HasSubstr("<dependente><tpDep>99</tpDep><nmDep>Rui Sobrinho</nmDep><dtNascto>2015-10-10"
                             "</dtNascto><depIRRF>N</depIRRF><depSF>N</depSF><incTrab>N</incTrab>"
                             "<descrDep>Sobrinho/Sobrinha</descrDep></dependente>"));
  EXPECT_THAT(xml, Not(HasSubstr("Falecido")));
  EXPECT_THAT(xml, Not(HasSubstr("<sexoDep>"))) << "only under a public pension regime";

  // Under a public regime (tpRegPrev 2) the dependant's sex goes; the
  // registry's own description of "others" is taken.
  MudarContrato(3, {{"REGIMEPREV", 2}});
  Conexao().Executar("UPDATE DEPENDENTE SET DESCRDEP = 'Sobrinho sob guarda' WHERE CODIGOFUNCCONTR = 3 AND "
                     "CODIGODEPEND = 4");
  xml = GerarContrato("S-2205", 3);
  EXPECT_THAT(xml, HasSubstr("<cpfDep>52998224725</cpfDep><sexoDep>M</sexoDep><depIRRF>S</depIRRF>"));
  EXPECT_THAT(xml, HasSubstr("<descrDep>Sobrinho sob guarda</descrDep>"));
}

// A value the layout requires and the registry lacks names its column; a
// contract gone makes nothing; a request without contract is an error.
TEST_P(EscritoresTrabalhadorTeste, DadoAusenteNomeiaACOluna) {
  struct Caso {
    TnColunas pessoa;
    const char* coluna;
  };
  const std::vector<Caso> casos = {
      {{{"RACACOR", 9}}, "FUNCPESSOA.RACACOR"},
      {{{"GRAUINSTR", 0}}, "FUNCPESSOA.GRAUINSTR"},
      {{{"SEXO", 0}}, "FUNCPESSOA.SEXO"},
      {{{"CPFFUNC", TnValor()}}, "FUNCPESSOA.CPFFUNC"},
      {{{"CPFFUNC", "000.000.000-00"}}, "FUNCPESSOA.CPFFUNC"},
      {{{"ENDERFUNC", TnValor()}}, "FUNCPESSOA.ENDERFUNC"},
      {{{"CEPFUNC", "0100"}}, "FUNCPESSOA.CEPFUNC"},
      {{{"SIGLAESTADO", "XX"}}, "FUNCPESSOA.SIGLAESTADO"},
      {{{"CODIGOMUNIC", 77}}, "FUNCPESSOA.CODIGOMUNIC"},
      {{{"NACIONALIDADE", 50}}, "FUNCPESSOA.PAISORIGEM"},
      {{{"SIGLAESTADO", "EX"}, {"CODIGOMUNIC", 2}}, "FUNCPESSOA.PAISORIGEM"},
      {{{"SIGLAESTADO", "EX"}, {"CODIGOMUNIC", 3}, {"PAISORIGEM", 6076}}, "FUNCPESSOA.CODIGOMUNIC"},
      {{{"NACIONALIDADE", 45}, {"TIPOVISTO", 5}, {"TMPRESID", 1}}, "FUNCPESSOA.TMPRESID"},
      {{{"DEFCOTA", "1"}}, "FUNCPESSOA.DEFCOTA"},
      {{{"ENDERELETR", "x@y"}}, "FUNCPESSOA.ENDERELETR"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    MudarPessoa(1, c.pessoa);
    const std::string erro = ErroGeracao("S-2205", {{"CODIGOFUNCCONTR", 1}});
    EXPECT_THAT(erro, HasSubstr("Empresa 1, evento S-2205: campo " + std::string(c.coluna)));
    EXPECT_EQ(controle_.GetXML(), "");
    MudarPessoa(1, {{"RACACOR", 2}, {"GRAUINSTR", 7}, {"SEXO", 2}, {"CPFFUNC", "123.456.789-09"},
                    {"ENDERFUNC", "Rua das Flores"}, {"CEPFUNC", "01001000"}, {"SIGLAESTADO", "SP"},
                    {"CODIGOMUNIC", 1}, {"NACIONALIDADE", 10}, {"PAISORIGEM", TnValor()}, {"TIPOVISTO", TnValor()},
                    {"TMPRESID", TnValor()}, {"DEFCOTA", "0"}, {"ENDERELETR", TnValor()}});
  }
  // The municipality without its IBGE code.
  Conexao().Executar("UPDATE MUNICIPIO SET CODIGOFEDERAL = NULL WHERE SIGLAESTADO = 'SP' AND CODIGOMUNIC = 1");
  EXPECT_THAT(ErroGeracao("S-2205", {{"CODIGOFUNCCONTR", 1}}), HasSubstr("MUNICIPIO.CODIGOFEDERAL"));

  controle_.SetChaveEvento({{"CODIGOFUNCCONTR", 999}});
  EXPECT_EQ(controle_.GerarXML(100, "S-2205", kOperacaoInclusao), "") << "the contract is gone";
  EXPECT_THAT(ErroGeracao("S-2205", {}), HasSubstr("CODIGOFUNCCONTR"));
  controle_.SetChaveEvento({{"CODIGOFUNCCONTR", 1}});
  EXPECT_THROW(controle_.GerarXML(100, "S-2205", kOperacaoExclusao), EnGeracaoXML) << "an exclusion is an S-3000";
}

// ---------------------------------------------------------------- shared pieces

TEST_P(EscritoresTrabalhadorTeste, ContratoComAPessoaEMatricula) {
  TnPedidoEvento pedido;
  pedido.conexao = &Conexao();
  pedido.codigoEmpresa = 1;
  pedido.evento = "S-2200";
  pedido.chave = {{"CODIGOFUNCCONTR", 2}};
  auto linha = LerContratoPessoa(pedido);
  ASSERT_FALSE(linha->IsEmpty());
  EXPECT_EQ(linha->FieldByName("NOMEFUNC").ComoString(), "Bruno Lima");
  EXPECT_EQ(linha->FieldByName("MATRICULAESOCIAL").ComoString(), "DEMO0002");
  EXPECT_EQ(linha->FieldByName("CATEGESOCIAL").ComoInteger(), 101);
  EXPECT_EQ(MatriculaDoContrato(*linha), "DEMO0002");

  MudarContrato(2, {{"MATRICULAESOCIAL", "   "}});
  EXPECT_EQ(MatriculaDoContrato(*LerContratoPessoa(pedido)), "2") << "an empty registration is the contract's code";

  pedido.chave = {{"CODIGOFUNCCONTR", 999}};
  EXPECT_TRUE(LerContratoPessoa(pedido)->IsEmpty());
  pedido.chave = {};
  EXPECT_THROW(LerContratoPessoa(pedido), EnGeracaoXML);
}

// What the three forms of the person group differ in (the admission's is
// validated with its event, whose contract groups are written elsewhere):
// the CPF and birth of the admission and the start, the quota flag of an
// employee under the CLT, the dependant's sex under a public regime, never
// in the start of a worker without contract.
TEST_P(EscritoresTrabalhadorTeste, FormasDoGrupoDaPessoa) {
  MudarPessoa(1, {{"DEFFISICA", "1"}});  // her dependant: her mother
  struct Caso {
    TnGrupoTrabalhador grupo;
    TnColunas contrato;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  const std::vector<Caso> casos = {
      {TnGrupoTrabalhador::Admissao,
       {},
       {"<trabalhador><cpfTrab>12345678909</cpfTrab><nmTrab>Ana Souza</nmTrab>",
        "<nascimento><dtNascto>1990-05-14</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>",
        "<reabReadap>N</reabReadap><infoCota>N</infoCota></infoDeficiencia>"},
       {"<sexoDep>"}},
      {TnGrupoTrabalhador::Admissao, {{"REGIMEPREV", 2}}, {"</cpfDep><sexoDep>F</sexoDep>", "<infoCota>"}, {}},
      {TnGrupoTrabalhador::Admissao, {{"REGIMETRAB", 2}}, {"<reabReadap>N</reabReadap></infoDeficiencia>"},
       {"<infoCota>"}},
      {TnGrupoTrabalhador::InicioTSV, {{"REGIMEPREV", 2}}, {"<trabalhador><cpfTrab>", "<incTrab>N</incTrab>"},
       {"<infoCota>", "<sexoDep>"}},
      {TnGrupoTrabalhador::AlteracaoCadastral, {{"CATEGESOCIAL", 721}},
       {"<dadosTrabalhador><nmTrab>Ana Souza</nmTrab>", "<grauInstr>07</grauInstr><paisNac>105</paisNac><endereco>"},
       {"<cpfTrab>", "<nascimento>", "<infoCota>"}},
  };
  Conexao().Executar("UPDATE DEPENDENTE SET CPFDEPEND = '529.982.247-25' WHERE CODIGOFUNCCONTR = 1");
  TnPedidoEvento pedido;
  pedido.conexao = &Conexao();
  pedido.codigoEmpresa = 1;
  pedido.evento = "S-2200";
  pedido.chave = {{"CODIGOFUNCCONTR", 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.grupo));
    MudarContrato(1, {{"REGIMEPREV", 1}, {"REGIMETRAB", 1}, {"CATEGESOCIAL", 101}});
    if (!c.contrato.empty()) MudarContrato(1, c.contrato);
    TnDocumentoXMLEvento doc("eSocial", "http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00");
    EscreverTrabalhador(doc.Raiz(), pedido, *LerContratoPessoa(pedido), c.grupo);
    const std::string xml = doc.Serializar();
    for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
    for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
  }
}

TEST(CategoriaSemVinculo, CategoriasDoTSVE) {
  for (int c : {201, 202, 304, 305, 308, 311, 401, 410, 501, 701, 711, 712, 721, 722, 723, 731, 734, 738, 741, 751,
                761, 771, 781, 901, 902, 903, 904, 906})
    EXPECT_TRUE(EhCategoriaSemVinculo(c)) << c;
  for (int c : {101, 102, 103, 104, 105, 106, 107, 108, 111, 301, 302, 303, 306, 307, 309, 310, 312, 0, 999})
    EXPECT_FALSE(EhCategoriaSemVinculo(c)) << c;
}

// ---------------------------------------------------------------- S-2300

TEST_P(EscritoresTrabalhadorTeste, S2300DoEstagiarioValida) {
  Estagiario();
  Escola(31, "45.723.174/0001-10");
  MudarContrato(4, {{"AGENTEINTEGRACAO", 31}, {"CODIGOSUPERVISORESTAGIO", 1}});
  Dependente(4, 2, {{"SEXO", 1}});
  const std::string xml = GerarContrato("S-2300", 4);
  EXPECT_THAT(xml, HasSubstr("<ideEvento><indRetif>1</indRetif>"));
  EXPECT_THAT(xml, HasSubstr("<trabalhador><cpfTrab>27182818205</cpfTrab><nmTrab>Diego Martins</nmTrab>"
                             "<sexo>F</sexo><racaCor>1</racaCor><estCiv>1</estCiv><grauInstr>07</grauInstr>"
                             "<nascimento><dtNascto>1998-02-11</dtNascto><paisNascto>105</paisNascto>"
                             "<paisNac>105</paisNac></nascimento><endereco><brasil>"));
  EXPECT_THAT(xml, HasSubstr("<dependente><tpDep>03</tpDep><nmDep>Dependente 2</nmDep><dtNascto>2015-10-10"
                             "</dtNascto><depIRRF>N</depIRRF><depSF>N</depSF><incTrab>N</incTrab></dependente>"))
      << "no sexoDep in the start of a worker without contract, incTrab always";
  EXPECT_THAT(xml, HasSubstr("<infoTSVInicio><cadIni>N</cadIni><matricula>DEMO0004</matricula><codCateg>901"
                             "</codCateg><dtInicio>2026-03-01</dtInicio><infoComplementares>"
                             "<remuneracao><vrSalFx>3000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                             "<infoEstagiario><natEstagio>N</natEstagio><nivEstagio>4</nivEstagio>"
                             "<areaAtuacao>Desenvolvimento</areaAtuacao><dtPrevTerm>2027-02-28</dtPrevTerm>"
                             "<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino>"
                             "<ageIntegracao><cnpjAgntInteg>45723174000110</cnpjAgntInteg></ageIntegracao>"
                             "<supervisorEstagio><cpfSupervisor>12345678909</cpfSupervisor></supervisorEstagio>"
                             "</infoEstagiario></infoComplementares></infoTSVInicio>"));
  EXPECT_THAT(xml, Not(HasSubstr("<natAtividade>")));
  EXPECT_THAT(xml, Not(HasSubstr("<cargoFuncao>"))) << "Diego has no job title, which an intern may lack";
}

// What each category asks: the job title, the remuneration, the director's
// FGTS, the nature of the activity; a school without CNPJ by its address.
TEST_P(EscritoresTrabalhadorTeste, S2300ConformeACategoria) {
  Semear("FUNCCARGO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 4}, {"DATAINICIAL", Data("01/03/2026")},
                       {"CODIGOCARGO", 5}, {"CODIGOMOTIVO", 1}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                       {"DATAHORALCTO", TnDataHora::Agora()}});
  struct Caso {
    int categoria;
    TnColunas contrato;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  const std::vector<Caso> casos = {
      {721,
       {{"DATAOPCAOFGTS", Data("01/03/2026")}},
       {"<codCateg>721</codCateg><dtInicio>2026-03-01</dtInicio><infoComplementares><cargoFuncao>"
        "<nmCargo>Gerente Administrativo</nmCargo><CBOCargo>142105</CBOCargo></cargoFuncao><remuneracao>"
        "<vrSalFx>3000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><FGTS><dtOpcFGTS>2026-03-01</dtOpcFGTS>"
        "</FGTS></infoComplementares>"},
       {"<natAtividade>", "<infoEstagiario>"}},
      {701, {}, {"<codCateg>701</codCateg><dtInicio>2026-03-01</dtInicio><infoComplementares><cargoFuncao>"}, {"<FGTS>"}},
      {731, {{"TIPOVINCULO", "20"}}, {"</dtInicio><natAtividade>2</natAtividade><infoComplementares>"}, {}},
      {201, {}, {"</dtInicio><natAtividade>1</natAtividade>"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    MudarContrato(4, {{"TIPOVINCULO", "10"}, {"DATAOPCAOFGTS", TnValor()}});
    TSV(c.categoria, c.contrato);
    const std::string xml = GerarContrato("S-2300", 4);
    for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
    for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
  }

  // A school abroad, without CNPJ, goes by its name and address.
  Conexao().Executar("DELETE FROM FUNCCARGO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  Estagiario();
  Escola(32, nullptr);
  MudarContrato(4, {{"INSTITUICAOENSINO", 32}, {"NATUREZAESTAGIO", "1"}});
  EXPECT_THAT(GerarContrato("S-2300", 4),
              HasSubstr("<natEstagio>O</natEstagio><nivEstagio>4</nivEstagio><areaAtuacao>Desenvolvimento"
                        "</areaAtuacao><dtPrevTerm>2027-02-28</dtPrevTerm><instEnsino><nmRazao>Escola 32</nmRazao>"
                        "<dscLograd>Av. Paulista</dscLograd><nrLograd>1000</nrLograd><bairro>Bela Vista</bairro>"
                        "<cep>01310100</cep><codMunic>3550308</codMunic><uf>SP</uf></instEnsino></infoEstagiario>"));
}

TEST_P(EscritoresTrabalhadorTeste, S2300SemODadoQueACategoriaPedeNomeiaACOluna) {
  struct Caso {
    int categoria;
    TnColunas contrato;
    const char* coluna;
  };
  const std::vector<Caso> casos = {
      {101, {}, "FUNCCONTRATO.CATEGESOCIAL"},
      {721, {}, "FUNCCARGO.CODIGOCARGO"},
      {901, {{"INSTITUICAOENSINO", TnValor()}}, "FUNCCONTRATO.INSTITUICAOENSINO"},
      {901, {{"INSTITUICAOENSINO", 99}}, "FUNCCONTRATO.INSTITUICAOENSINO"},
      {901, {{"NATUREZAESTAGIO", TnValor()}}, "FUNCCONTRATO.NATUREZAESTAGIO"},
      {901, {{"NIVELESTAGIO", TnValor()}}, "FUNCCONTRATO.NIVELESTAGIO"},
      {901, {{"DIACONTREXP", 0}}, "FUNCCONTRATO.DIACONTREXP"},
      {901, {{"AGENTEINTEGRACAO", 98}}, "FUNCCONTRATO.AGENTEINTEGRACAO"},
      {901, {{"CODIGOSUPERVISORESTAGIO", 98}}, "FUNCCONTRATO.CODIGOSUPERVISORESTAGIO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    Estagiario();
    TSV(c.categoria, c.contrato);
    EXPECT_THAT(ErroGeracao("S-2300", {{"CODIGOFUNCCONTR", 4}}),
                HasSubstr("Empresa 1, evento S-2300: campo " + std::string(c.coluna)));
  }
  // The director without the FGTS option, once the job title is there.
  Semear("FUNCCARGO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 4}, {"DATAINICIAL", Data("01/03/2026")},
                       {"CODIGOCARGO", 5}, {"CODIGOMOTIVO", 1}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                       {"DATAHORALCTO", TnDataHora::Agora()}});
  TSV(721);
  EXPECT_THAT(ErroGeracao("S-2300", {{"CODIGOFUNCCONTR", 4}}), HasSubstr("FUNCCONTRATO.DATAOPCAOFGTS"));

  controle_.SetChaveEvento({{"CODIGOFUNCCONTR", 999}});
  EXPECT_EQ(controle_.GerarXML(100, "S-2300", kOperacaoInclusao), "");
}

// ---------------------------------------------------------------- S-2190

TEST_P(EscritoresTrabalhadorTeste, S2190DaAdmissaoPreliminarDemonstracaoValida) {
  const std::vector<TnCampoOperacao> chave{{"CPFFUNC", "456.123.789-55"},
                                           {"DATAADM", Data("01/04/2026")},
                                           {"MATRICULAESOCIAL", "DEMO0090"},
                                           {"CODIGOFUNCCONTR", 90}};
  const std::string xml = Gerar("S-2190", chave);
  EXPECT_THAT(xml, HasSubstr("<evtAdmPrelim Id=\"" + controle_.GetIdEvento() + "\"><ideEvento><indRetif>1</indRetif>"));
  EXPECT_THAT(xml, HasSubstr("<infoRegPrelim><cpfTrab>45612378955</cpfTrab><dtNascto>1999-07-23</dtNascto>"
                             "<dtAdm>2026-04-01</dtAdm><matricula>DEMO0090</matricula><codCateg>101</codCateg>"
                             "<natAtividade>1</natAtividade><infoRegCTPS><CBOCargo>411010</CBOCargo>"
                             "<vrSalFx>2500.00</vrSalFx><undSalFixo>5</undSalFixo><tpContr>2</tpContr>"
                             "<dtTerm>2026-05-15</dtTerm></infoRegCTPS></infoRegPrelim>"));

  controle_.SetChaveEvento({{"CODIGOFUNCCONTR", 90}, {"CPFFUNC", "111.111.111-11"}});
  EXPECT_EQ(controle_.GerarXML(100, "S-2190", kOperacaoInclusao), "") << "another CPF: the record is gone";
  EXPECT_THAT(ErroGeracao("S-2190", {}), HasSubstr("CODIGOFUNCCONTR"));
}

TEST_P(EscritoresTrabalhadorTeste, S2190ConformeACategoriaEAData) {
  auto mudar = [&](const TnColunas& c) { Mudar("FUNCCONTRATOPRE", "CODIGOFUNCCONTR", 90, c); };
  const TnColunas demo{{"CATEGESOCIAL", 101},          {"DATAADM", Data("01/04/2026")}, {"DIACONTREXP", 45},
                       {"DATACONTREXP1", Data("15/05/2026")}, {"TIPOSALARIO", 1},        {"VALORSAL", Dec("2500")},
                       {"CODIGOTIPOFATO", TnValor()}};
  struct Caso {
    const char* nome;
    TnColunas pre;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  const std::vector<Caso> casos = {
      {"rural por pequeno prazo", {{"CATEGESOCIAL", 102}}, {"<codCateg>102</codCateg><natAtividade>2</natAtividade>"}, {}},
      {"prazo indeterminado", {{"DIACONTREXP", 0}}, {"<tpContr>1</tpContr></infoRegCTPS>"}, {"<dtTerm>"}},
      {"término pela data do prazo", {{"DATACONTREXP1", TnValor()}, {"DIACONTREXP", 30}},
       {"<tpContr>2</tpContr><dtTerm>2026-04-30</dtTerm>"}, {}},
      {"vinculado a um fato", {{"CODIGOTIPOFATO", 1}}, {"<tpContr>3</tpContr></infoRegCTPS>"}, {"<dtTerm>"}},
      {"comissionista", {{"TIPOSALARIO", 2}}, {"<vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo>"}, {}},
      {"diretor sem registro em CTPS", {{"CATEGESOCIAL", 721}},
       {"<codCateg>721</codCateg></infoRegPrelim>"}, {"<natAtividade>", "<infoRegCTPS>"}},
      {"cooperado com natureza", {{"CATEGESOCIAL", 731}}, {"<codCateg>731</codCateg><natAtividade>1</natAtividade>"},
       {"<infoRegCTPS>"}},
      {"antes de 2026 sem salário fica sem o grupo", {{"DATAADM", Data("01/12/2025")}, {"TIPOSALARIO", TnValor()}},
       {"<natAtividade>1</natAtividade></infoRegPrelim>"}, {"<infoRegCTPS>"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    mudar(demo);
    mudar(c.pre);
    const std::string xml = Gerar("S-2190", {{"CODIGOFUNCCONTR", 90}});
    for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
    for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
  }

  mudar(demo);
  mudar({{"TIPOSALARIO", TnValor()}});
  EXPECT_THAT(ErroGeracao("S-2190", {{"CODIGOFUNCCONTR", 90}}), HasSubstr("campo FUNCCONTRATOPRE.TIPOSALARIO"))
      << "from 02/01/2026 an employee's record carries the salary";
  mudar(demo);
  mudar({{"CPFFUNC", "000.000.000-00"}});
  EXPECT_THAT(ErroGeracao("S-2190", {{"CODIGOFUNCCONTR", 90}}), HasSubstr("campo FUNCCONTRATOPRE.CPFFUNC"));
}

// ---------------------------------------------------------------- signed

TEST_P(EscritoresTrabalhadorTeste, EventosAssinadosComOCertificadoValidam) {
  namespace fs = std::filesystem;
  const std::string pasta = (fs::path(::testing::TempDir()) / ("trab_" + std::to_string(::getpid()))).string();
  const TnCertificadoTeste cert = CriarCertificadoTeste(pasta, "senha-teste");
  controle_.SetAssinador(CriarAssinadorCertificado(TnCertificadoDigital::DeArquivoPKCS12(cert.pfx, cert.senha)));
  Estagiario();
  for (const auto& [evento, contrato] : std::vector<std::pair<std::string, int>>{{"S-2205", 1}, {"S-2300", 4},
                                                                                 {"S-2190", 90}}) {
    SCOPED_TRACE(evento);
    GerarContrato(evento, contrato);
    EXPECT_TRUE(controle_.Validado());
    std::string erro;
    EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(controle_.XMLAssinado(), &erro)) << erro;
  }
  fs::remove_all(pasta);
}

TAVIREL_NOS_DOIS_MOTORES(EscritoresTrabalhadorTeste);

}  // namespace
}  // namespace nEscritoresTrabalhador_U_test
}  // namespace corvane
