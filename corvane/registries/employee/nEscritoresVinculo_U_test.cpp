#include "platform/bookkeeping/nEscritoresVinculo_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"

namespace corvane {
namespace nEscritoresVinculo_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The demo company's contracts: Ana (1, analyst, 3.000,00 a month, 44 hours,
// the head office, the employees' union) and Bruno (2, his raise from
// 04/2025, the client he serves).
class EscritoresVinculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  static std::vector<TnCampoOperacao> Chave(int contrato, const char* dataISO = nullptr) {
    std::vector<TnCampoOperacao> chave{{"CODIGOFUNCCONTR", contrato}};
    if (dataISO) chave.push_back({"DATAINICIAL", *TnData::LerISO(dataISO)});
    return chave;
  }
  // Generates, signs and validates against the official layout.
  std::string Gerar(const std::string& evento, std::vector<TnCampoOperacao> chave, int operacao = kOperacaoInclusao,
                    std::int64_t transacao = 100) {
    controle_.SetChaveEvento(std::move(chave));
    const std::string xml = controle_.GerarXML(transacao, evento, operacao);
    EXPECT_FALSE(xml.empty());
    controle_.AssinarXML(evento);
    controle_.Validar();
    return xml;
  }
  // The message of the generation's failure; "" when it generated.
  std::string ErroGeracao(const std::string& evento, std::vector<TnCampoOperacao> chave,
                          int operacao = kOperacaoInclusao) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(100, evento, operacao);
    } catch (const EnGeracaoXML& e) {
      EXPECT_TRUE(controle_.GetXML().empty()) << "nothing half-made is kept";
      return e.what();
    }
    return {};
  }
  // Ana's establishment seen as another inscription: establishment 2 with
  // the given columns, hers from 01/05/2024.
  void LocalEmOutroEstab(const std::map<std::string, TnValor>& estab) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", "Filial"}};
    linha.insert(estab.begin(), estab.end());
    Semear("ESTAB", linha);
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", 1},
                         {"DATATRANSF", *TnData::LerISO("2024-05-01")},
                         {"CODIGOESTAB", 2},
                         {"CLASSIFORGAN", "1"},
                         {"CODIGOMOTIVO", 1},
                         {"TIPOADMRAIS", 1},
                         {"TIPOADMCAGED", "10"},
                         {"TIPOTRANSF", 1}});
  }

  TnControleXMLeSocial controle_;
};

TEST_P(EscritoresVinculoTeste, S2206DoContratoDemonstracaoValida) {
  const std::string xml = Gerar("S-2206", Chave(1, "2024-06-01"));
  EXPECT_THAT(xml, HasSubstr("<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"));
  EXPECT_THAT(xml, HasSubstr("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  EXPECT_THAT(xml,
              HasSubstr("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>DEMO0001</matricula></ideVinculo>"
                        "<altContratual><dtAlteracao>2024-06-01</dtAlteracao><vinculo><tpRegPrev>1</tpRegPrev>"
                        "<infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
                        "<cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista></infoRegimeTrab>"
                        "<infoContrato><nmCargo>Analista de Sistemas</nmCargo><CBOCargo>212405</CBOCargo>"
                        "<codCateg>101</codCateg><remuneracao><vrSalFx>3000.00</vrSalFx><undSalFixo>5</undSalFixo>"
                        "</remuneracao><duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral>"
                        "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></localTrabGeral></localTrabalho>"
                        "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>4</tpJornada><tmpParc>0</tmpParc>"
                        "<horNoturno>N</horNoturno><dscJorn>Segunda a sexta"));
  EXPECT_THAT(xml, Not(HasSubstr("<dtEf>")));
  EXPECT_EQ(controle_.GetIdEvento().substr(0, 17), "ID112345678000000");
}

// The rows in force at the alteration's date: Bruno's raise from 01/04/2025
// is not yet there the day before.
TEST_P(EscritoresVinculoTeste, S2206LeOsHistoricosEmVigorNaData) {
  EXPECT_THAT(Gerar("S-2206", Chave(2, "2025-03-31")), HasSubstr("<vrSalFx>2200.00</vrSalFx>"));
  EXPECT_THAT(Gerar("S-2206", Chave(2, "2025-04-01")), HasSubstr("<vrSalFx>2420.00</vrSalFx>"));
}

// Each case changes the demo (rolled back after it) and names what the event
// must and must not carry; every event validates against the layout.
TEST_P(EscritoresVinculoTeste, MapeamentosEGruposOpcionais) {
  struct Caso {
    const char* nome;
    const char* evento;
    int contrato;
    const char* data;  // the alteration's (S-2206)
    std::function<void()> preparar;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  auto sql = [this](std::vector<const char*> comandos) {
    return [this, comandos] {
      for (const char* c : comandos) Conexao().Executar(c);
    };
  };
  const std::vector<Caso> casos{
      {"prazo determinado, no primeiro período", "S-2206", 1, "2024-02-10",
       sql({"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 "
            "WHERE CODIGOFUNCCONTR = 1"}),
       {"<duracao><tpContr>2</tpContr><dtTerm>2024-03-16</dtTerm></duracao>"},
       {"clauAssec"}},
      {"prazo determinado, prorrogado", "S-2206", 1, "2024-04-01",
       sql({"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 "
            "WHERE CODIGOFUNCCONTR = 1"}),
       {"<duracao><tpContr>2</tpContr><dtTerm>2024-04-30</dtTerm></duracao>"},
       {}},
      {"prazo determinado por um fato", "S-2206", 1, "2024-06-01",
       [this] {
         Semear("TIPOFATOPRAZODETERMINADO", {{"CODIGOTIPOFATO", 3}, {"DESCRICAOFATO", "Obra do edifício Paulista"}});
         Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, CODIGOTIPOFATO = 3 WHERE CODIGOFUNCCONTR = 1");
       },
       {"<duracao><tpContr>3</tpContr><objDet>Obra do edifício Paulista</objDet></duracao>"},
       {"dtTerm"}},
      {"tempo parcial em escala noturna", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCESCALA SET CODIGOESCALA = 3, TEMPOPARCIAL = 2, TIPOJORNADA = 2 WHERE CODIGOFUNCCONTR = 1"}),
       {"<qtdHrsSem>36.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>2</tmpParc><horNoturno>S</horNoturno>"},
       {}},
      {"teletrabalho", "S-2206", 1, "2024-06-01", sql({"UPDATE FUNCESCALA SET REGIMEJOR = 4 WHERE CODIGOFUNCCONTR = 1"}),
       {"<tpRegJor>4</tpRegJor>", "<horContratual>"},
       {}},
      {"atividade externa sem a jornada descrita", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCESCALA SET REGIMEJOR = 2, DESCRTIPOJORNADA = NULL WHERE CODIGOFUNCCONTR = 1"}),
       {"<tpRegJor>2</tpRegJor>", "</localTrabalho></infoContrato>"},
       {"horContratual"}},
      {"salário por hora", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCSALARIO SET TIPOSALARIO = 5, VALORSAL = 25.5 WHERE CODIGOFUNCCONTR = 1"}),
       {"<remuneracao><vrSalFx>25.50</vrSalFx><undSalFixo>1</undSalFixo></remuneracao>"},
       {"dscSalVar"}},
      {"salário por dia", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCSALARIO SET TIPOSALARIO = 4, VALORSAL = 120 WHERE CODIGOFUNCCONTR = 1"}),
       {"<vrSalFx>120.00</vrSalFx><undSalFixo>2</undSalFixo>"},
       {}},
      {"comissão apenas", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCSALARIO SET TIPOSALARIO = 2, DESCRSAL = '5% sobre as vendas do mês' WHERE CODIGOFUNCCONTR = 1"}),
       {"<remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo><dscSalVar>5% sobre as vendas do mês"
        "</dscSalVar></remuneracao>"},
       {}},
      {"estabelecimento com CAEPF", "S-2206", 1, "2024-06-01",
       [this] { LocalEmOutroEstab({{"TIPOINSCR", 1}, {"INSCRCAEPF", "123.456.789/001-23"}}); },
       {"<localTrabGeral><tpInsc>3</tpInsc><nrInsc>12345678900123</nrInsc></localTrabGeral>"},
       {}},
      {"obra com CNO", "S-2206", 1, "2024-06-01",
       [this] { LocalEmOutroEstab({{"TIPOINSCR", 3}, {"INSCRFEDERAL", "51.234.56789/01"}}); },
       {"<localTrabGeral><tpInsc>4</tpInsc><nrInsc>512345678901</nrInsc></localTrabGeral>"},
       {}},
      {"local antes da transferência", "S-2206", 1, "2024-04-30",
       [this] { LocalEmOutroEstab({{"TIPOINSCR", 3}, {"INSCRFEDERAL", "51.234.56789/01"}}); },
       {"<nrInsc>12345678000195</nrInsc></localTrabGeral>"},
       {}},
      {"função de confiança", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCARGO SET CODIGOFUNCAO = 1 WHERE CODIGOFUNCCONTR = 1"}),
       {"<CBOCargo>212405</CBOCargo><nmFuncao>Coordenação de Equipe</nmFuncao><CBOFuncao>142105</CBOFuncao>"
        "<codCateg>"},
       {}},
      {"trabalho rural", "S-2206", 1, "2024-06-01", sql({"UPDATE FUNCCONTRATO SET TIPOVINCULO = '20' WHERE CODIGOFUNCCONTR = 1"}),
       {"<natAtividade>2</natAtividade>"},
       {}},
      {"aprendiz contratado direto", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 5, CATEGESOCIAL = 103, DIACONTREXP = 365, INDAPREND = '1', "
            "CNPJENTQUAL = '33.444.555/0001-01' WHERE CODIGOFUNCCONTR = 1"}),
       {"<aprend><indAprend>1</indAprend><cnpjEntQual>33444555000101</cnpjEntQual></aprend></infoCeletista>",
        "<codCateg>103</codCateg>", "<duracao><tpContr>2</tpContr><dtTerm>2025-01-30</dtTerm></duracao>"},
       {}},
      {"aprendiz contratado por entidade", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 103, INDAPREND = '2', EMPCONTRATAPRENDIZ = 10, "
            "CNPJPRAT = '12.345.678/0001-95' WHERE CODIGOFUNCCONTR = 1"}),
       {"<aprend><indAprend>2</indAprend><tpInsc>1</tpInsc><nrInsc>98765432000198</nrInsc>"
        "<cnpjPrat>12345678000195</cnpjPrat></aprend>"},
       {}},
      {"temporário com prorrogação", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 106, JUSTPRORROG = 'Demanda de fim de ano' "
            "WHERE CODIGOFUNCCONTR = 1"}),
       {"<cnpjSindCategProf>11222333000181</cnpjSindCategProf><trabTemporario><justProrr>Demanda de fim de ano"
        "</justProrr></trabTemporario>",
        "</localTrabGeral><localTempDom><dscLograd>Avenida Paulista</dscLograd><nrLograd>1578</nrLograd>"
        "<complemento>Conjunto 101</complemento><bairro>Bela Vista</bairro><cep>01310200</cep>"
        "<codMunic>3550308</codMunic><uf>SP</uf></localTempDom>"},
       {}},
      {"doméstico", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 104 WHERE CODIGOFUNCCONTR = 1"}),
       {"<localTrabalho><localTempDom>"},
       {"localTrabGeral"}},
      {"complemento do endereço cortado em 30 caracteres", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 104 WHERE CODIGOFUNCCONTR = 1",
            "UPDATE ESTAB SET COMPLENDERESTAB = 'Conjunto 101, Bloco B, Edifício São Paulo' WHERE CODIGOESTAB = 1"}),
       {"<complemento>Conjunto 101, Bloco B, Edifíci</complemento>"},
       {}},
      {"estatutário no regime geral", "S-2206", 1, "2024-06-01",
       sql({"UPDATE FUNCCONTRATO SET REGIMETRAB = 2, CATEGESOCIAL = 301 WHERE CODIGOFUNCCONTR = 1"}),
       {"<vinculo><tpRegPrev>1</tpRegPrev><infoContrato>", "<codCateg>301</codCateg><localTrabalho>"},
       {"infoRegimeTrab", "remuneracao", "duracao"}},
      {"data de efeito do dissídio", "S-2206", 2, "2025-04-01",
       sql({"UPDATE FUNCSALARIO SET DATAEFEITO = '2025-01-01' WHERE CODIGOFUNCCONTR = 2 AND DATAINICIAL = '2025-04-01'"}),
       {"<dtAlteracao>2025-04-01</dtAlteracao><dtEf>2025-01-01</dtEf><vinculo>"},
       {}},
      {"alvará judicial", "S-2206", 1, "2024-06-01",
       [this] {
         Semear("PROCESSOJUDADM", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 7}, {"NUMEROPROC", "00012345620245020001"}});
         Conexao().Executar("UPDATE FUNCCONTRATO SET POSSUIALVARA = '1', CODIGOPROCESSOJUDADM = 7 WHERE CODIGOFUNCCONTR = 1");
       },
       {"</horContratual><alvaraJudicial><nrProcJud>00012345620245020001</nrProcJud></alvaraJudicial>"},
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().StartTransaction();
    try {
      c.preparar();
      const std::string xml = Gerar(c.evento, Chave(c.contrato, c.data));
      for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
      for (const std::string& t : c.naoTem) EXPECT_THAT(xml, Not(HasSubstr(t)));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    Conexao().RollBack();
  }
}

TEST_P(EscritoresVinculoTeste, ErrosDosDadosNomeiamEmpresaEventoECampo) {
  struct Caso {
    std::vector<const char*> sql;
    const char* data;
    const char* mensagem;
  };
  const std::vector<Caso> casos{
      {{"DELETE FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCCARGO.CODIGOCARGO sem cargo em vigor do contrato 1 em 01/06/2024."},
      {{"UPDATE CARGO SET CBO = '2124' WHERE CODIGOCARGO = 3"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo CARGO.CBO do cargo 3 sem os 6 dígitos."},
      {{"DELETE FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCSINDICATO.CODIGOSIND sem sindicato em vigor do contrato 1 em 01/06/2024."},
      {{"UPDATE SINDICATO SET INSCRFEDERAL = '11.222.333' WHERE CODIGOSIND = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo SINDICATO.INSCRFEDERAL do sindicato 1 não informado ou inválido."},
      {{"UPDATE FUNCESCALA SET TIPOJORNADA = 1 WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCESCALA.TIPOJORNADA 1 não é um tipo de jornada do S-1.3."},
      {{"UPDATE FUNCESCALA SET TIPOJORNADA = NULL WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCESCALA.TIPOJORNADA não informado do contrato 1 em 01/06/2024."},
      {{"UPDATE FUNCESCALA SET DESCRTIPOJORNADA = NULL WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCESCALA.DESCRTIPOJORNADA não informado do contrato 1 em 01/06/2024."},
      {{"DELETE FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCESCALA.REGIMEJOR sem escala em vigor do contrato 1 em 01/06/2024."},
      {{"UPDATE FUNCSALARIO SET TIPOSALARIO = 9 WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCSALARIO.TIPOSALARIO não informado ou desconhecido."},
      {{"UPDATE FUNCSALARIO SET TIPOSALARIO = 6 WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCSALARIO.DESCRSAL (descrição do salário variável) não informado."},
      {{"DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCSALARIO.VALORSAL sem salário em vigor do contrato 1 em 01/06/2024."},
      {{"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, DIACONTREXP = 0 WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCCONTRATO.DIACONTREXP do contrato por prazo determinado não informado."},
      {{"DELETE FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCLOCAL.CODIGOESTAB sem local em vigor do contrato 1 em 01/06/2024."},
      {{"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 103, INDAPREND = NULL WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCCONTRATO.INDAPREND do aprendiz não informado."},
      {{"UPDATE FUNCCONTRATO SET REGIMETRAB = 2, REGIMEPREV = 2, CATEGESOCIAL = 301 WHERE CODIGOFUNCCONTR = 1"},
       "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCCONTRATO.REGIMETRAB 2 (estatutário) pede o grupo infoEstatutario "
       "(provimento, plano de previdência, abono de permanência), que o cadastro do contrato não guarda."},
      {{"UPDATE FUNCCONTRATO SET REGIMEPREV = 4 WHERE CODIGOFUNCCONTR = 1"}, "2024-06-01",
       "Empresa 1, evento S-2206: campo FUNCCONTRATO.REGIMEPREV 4 inválido."},
      {{}, "2024-01-15",
       "Empresa 1, evento S-2206: campo ESOCIALDADOSS2206.DATAINICIAL 15/01/2024 anterior à admissão do contrato 1."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Conexao().StartTransaction();
    for (const char* s : c.sql) Conexao().Executar(s);
    EXPECT_EQ(ErroGeracao("S-2206", Chave(1, c.data)), c.mensagem);
    Conexao().RollBack();
  }
  EXPECT_EQ(ErroGeracao("S-2206", Chave(1)),
            "Empresa 1, evento S-2206: data da alteração (ESOCIALDADOSS2206.DATAINICIAL) não informada.");
  EXPECT_EQ(ErroGeracao("S-2206", Chave(1, "2024-06-01"), kOperacaoExclusao),
            "Empresa 1, evento S-2206: operação 3 não gera o XML do evento (a exclusão é o S-3000).");
}

TEST_P(EscritoresVinculoTeste, ContratoQueNaoExisteMaisDaXMLVazio) {
  controle_.SetChaveEvento(Chave(99, "2024-06-01"));
  EXPECT_EQ(controle_.GerarXML(100, "S-2206", kOperacaoInclusao), "");
  controle_.SetChaveEvento(Chave(99));
  EXPECT_EQ(controle_.GerarXML(100, "S-2200", kOperacaoInclusao), "");
}

// A retification names the receipt of the event it corrects.
TEST_P(EscritoresVinculoTeste, RetificacaoLevaOReciboDoEventoRetificado) {
  for (auto [codigo, retificada, recibo] :
       {std::tuple<int, int, const char*>{200, 0, "1.1.0000000000000000042"}, {201, 200, nullptr}}) {
    std::map<std::string, TnValor> t{{"CODIGOEMPRESA", 1},       {"CODIGOESOCIALTRANSACAO", codigo},
                                     {"EVENTO", "S-2206"},        {"DATA", TnData::Hoje()},
                                     {"DATAHORALCTO", TnDataHora::Agora()}, {"TIPOENVIO", 1},
                                     {"STATUS", codigo == 200 ? kStatusProcessado : kStatusAgendada},
                                     {"TIPOAMBIENTE", 2},         {"ORIGEMDADO", 1}};
    if (recibo) t["RECIBO"] = recibo;
    if (retificada) t["CODIGOESOCIALTRANSACAORETIF"] = retificada;
    Semear("ESOCIALTRANSACAO", t);
  }
  EXPECT_THAT(Gerar("S-2206", Chave(1, "2024-06-01"), kOperacaoRetificacao, 201),
              HasSubstr("<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000042</nrRecibo><tpAmb>2"));
  controle_.SetChaveEvento(Chave(1, "2024-06-01"));
  EXPECT_THROW(controle_.GerarXML(200, "S-2206", kOperacaoRetificacao), EnGeracaoXML)
      << "the transaction corrects nothing";
}

TEST_P(EscritoresVinculoTeste, S2206AssinadoComCertificadoValidaEVerifica) {
  namespace fs = std::filesystem;
  const std::string pasta = (fs::path(::testing::TempDir()) / ("vinculo_" + std::to_string(::getpid()))).string();
  const fw::teste::TnCertificadoTeste certificado = fw::teste::CriarCertificadoTeste(pasta, "senha-teste");
  controle_.SetAssinador(CriarAssinadorCertificado(TnCertificadoDigital::DeArquivoPKCS12(certificado.pfx, certificado.senha)));
  Gerar("S-2206", Chave(1, "2024-06-01"));
  std::string erro;
  EXPECT_TRUE(TnAssinaXMLeSocial::Verificar(controle_.XMLAssinado(), &erro)) << erro;
  fs::remove_all(pasta);
}

// ---- The admission.

TEST_P(EscritoresVinculoTeste, S2200DoContratoDemonstracaoValida) {
  const std::string xml = Gerar("S-2200", Chave(1));
  EXPECT_THAT(xml, HasSubstr("<evtAdmissao Id=\"" + controle_.GetIdEvento() + "\"><ideEvento><indRetif>1</indRetif>"));
  EXPECT_THAT(xml, HasSubstr("<trabalhador><cpfTrab>12345678909</cpfTrab>"));
  EXPECT_THAT(xml, HasSubstr("<vinculo><matricula>DEMO0001</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
                             "<cadIni>N</cadIni><infoRegimeTrab><infoCeletista><dtAdm>2024-02-01</dtAdm>"
                             "<tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor>"
                             "<natAtividade>1</natAtividade><cnpjSindCategProf>11222333000181</cnpjSindCategProf>"
                             "</infoCeletista></infoRegimeTrab><infoContrato><nmCargo>Analista de Sistemas</nmCargo>"));
  EXPECT_THAT(xml, HasSubstr("<duracao><tpContr>1</tpContr></duracao><localTrabalho>"));
  EXPECT_THAT(xml, Not(HasSubstr("FGTS")));
  EXPECT_THAT(xml, Not(HasSubstr("sucessaoVinc")));
}

TEST_P(EscritoresVinculoTeste, S2200GruposDaAdmissao) {
  struct Caso {
    const char* nome;
    int contrato;
    std::function<void()> preparar;
    std::vector<std::string> tem;
  };
  auto sql = [this](std::vector<const char*> comandos) {
    return [this, comandos] {
      for (const char* c : comandos) Conexao().Executar(c);
    };
  };
  const std::vector<Caso> casos{
      {"experiência com cláusula assecuratória", 1,
       sql({"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, DIACONTREXP = 45, DIAPRORROGCONTREXP = 45, "
            "CLAUSULAASSEGRESC = '1' WHERE CODIGOFUNCCONTR = 1"}),
       {"<duracao><tpContr>2</tpContr><dtTerm>2024-03-16</dtTerm><clauAssec>S</clauAssec></duracao>"}},
      {"admissão antes do FGTS compulsório", 1,
       sql({"UPDATE FUNCCONTRATO SET DATAADM = '1985-03-01', DATAOPCAOFGTS = '1985-03-04' WHERE CODIGOFUNCCONTR = 1",
            "UPDATE FUNCCARGO SET DATAINICIAL = '1985-03-01' WHERE CODIGOFUNCCONTR = 1",
            "UPDATE FUNCSALARIO SET DATAINICIAL = '1985-03-01' WHERE CODIGOFUNCCONTR = 1",
            "UPDATE FUNCLOCAL SET DATATRANSF = '1985-03-01' WHERE CODIGOFUNCCONTR = 1",
            "UPDATE FUNCESCALA SET DATAINICIAL = '1985-03-01' WHERE CODIGOFUNCCONTR = 1",
            "UPDATE FUNCSINDICATO SET DATAINICIAL = '1985-03-01' WHERE CODIGOFUNCCONTR = 1"}),
       {"</cnpjSindCategProf><FGTS><dtOpcFGTS>1985-03-04</dtOpcFGTS></FGTS></infoCeletista>"}},
      {"admissão por decisão judicial", 1,
       sql({"UPDATE FUNCLOCAL SET INDICATADM = 3, NUMEROPROCESSO = '00012345620245020001' WHERE CODIGOFUNCCONTR = 1"}),
       {"<indAdmissao>3</indAdmissao><nrProcTrab>00012345620245020001</nrProcTrab><tpRegJor>"}},
      {"transferência do mesmo grupo econômico", 1,
       [this] {
         Conexao().Executar(
             "UPDATE FUNCLOCAL SET TIPOADM = 2 WHERE CODIGOFUNCCONTR = 1");
         Conexao().Executar("UPDATE FUNCCONTRATO SET DATATRANSFEMP = '2024-02-01' WHERE CODIGOFUNCCONTR = 1");
         Semear("FUNCCONTRANT", {{"CODIGOEMPRESA", 1},
                                 {"CODIGOFUNCCONTR", 1},
                                 {"DATAINICIAL", *TnData::LerISO("2020-03-02")},
                                 {"SEQ", 1},
                                 {"DATAFINAL", *TnData::LerISO("2024-01-31")},
                                 {"TIPOINSCR", 2},
                                 {"INSCRFEDERAL", "11.444.777/0001-61"},
                                 {"MATRICULA", "A-77"},
                                 {"NOMEEMP", "Coligada Ltda."},
                                 {"REGIMEATIV", 1},
                                 {"FORMADESLIG", 2}});
       },
       {"<tpAdmissao>2</tpAdmissao>",
        "</infoContrato><sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><matricAnt>A-77</matricAnt>"
        "<dtTransf>2024-02-01</dtTransf></sucessaoVinc></vinculo>"}},
      {"temporário substituindo um trabalhador", 1,
       [this] {
         Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1},
                                 {"CODIGOFUNCCONTR", 1},
                                 {"DATAINICIAL", *TnData::LerISO("2024-02-01")},
                                 {"DATAFINAL", *TnData::LerISO("2100-12-31")},
                                 {"CODIGOOUTEMP", 10},
                                 {"CODIGOMOTIVO", 1}});
         Conexao().Executar(
             "UPDATE FUNCCONTRATO SET CATEGESOCIAL = 106, MOTIVOCONTRAT = 1, JUSTCONTR = 'Licença da titular', "
             "CODIGOEMPRESASUBST = 1, CODIGOFUNCCONTRSUBST = 2 WHERE CODIGOFUNCCONTR = 1");
       },
       {"<trabTemporario><hipLeg>1</hipLeg><justContr>Licença da titular</justContr><ideEstabVinc><tpInsc>1</tpInsc>"
        "<nrInsc>98765432000198</nrInsc></ideEstabVinc><ideTrabSubstituido><cpfTrabSubst>98765432100</cpfTrabSubst>"
        "</ideTrabSubstituido></trabTemporario></infoCeletista>",
        "</localTrabGeral><localTempDom><dscLograd>Avenida Paulista</dscLograd>"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Conexao().StartTransaction();
    try {
      c.preparar();
      const std::string xml = Gerar("S-2200", Chave(c.contrato));
      for (const std::string& t : c.tem) EXPECT_THAT(xml, HasSubstr(t));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    Conexao().RollBack();
  }
}

TEST_P(EscritoresVinculoTeste, S2200ErrosNomeiamOCampo) {
  struct Caso {
    std::vector<const char*> sql;
    const char* mensagem;
  };
  const std::vector<Caso> casos{
      {{"UPDATE FUNCLOCAL SET TIPOADM = 2 WHERE CODIGOFUNCCONTR = 1"},
       "Empresa 1, evento S-2200: campo FUNCCONTRANT.FORMADESLIG sem o contrato anterior da transferência 2 do "
       "contrato 1."},
      {{"UPDATE FUNCLOCAL SET TIPOADM = 6 WHERE CODIGOFUNCCONTR = 1"},
       "Empresa 1, evento S-2200: campo FUNCLOCAL.TIPOADM com tipo de admissão 6 que o cadastro não gera."},
      {{"UPDATE FUNCLOCAL SET INDICATADM = 3 WHERE CODIGOFUNCCONTR = 1"},
       "Empresa 1, evento S-2200: campo FUNCLOCAL.NUMEROPROCESSO da admissão por decisão judicial sem os 20 dígitos "
       "do processo."},
      {{"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 106 WHERE CODIGOFUNCCONTR = 1"},
       "Empresa 1, evento S-2200: campo FUNCCONTRATO.MOTIVOCONTRAT do trabalhador temporário não informado."},
      {{"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOFUNCCONTR = 1"},
       "Empresa 1, evento S-2200: campo FUNCCONTRATO.CATEGESOCIAL 721 é de trabalhador sem vínculo de emprego "
       "(eventos S-2300)."},
      {{"UPDATE FUNCCONTRATO SET DATAADM = '1985-03-01', DATAOPCAOFGTS = NULL WHERE CODIGOFUNCCONTR = 1",
        "UPDATE FUNCLOCAL SET DATATRANSF = '1985-03-01' WHERE CODIGOFUNCCONTR = 1",
        "UPDATE FUNCESCALA SET DATAINICIAL = '1985-03-01' WHERE CODIGOFUNCCONTR = 1",
        "UPDATE FUNCSINDICATO SET DATAINICIAL = '1985-03-01' WHERE CODIGOFUNCCONTR = 1"},
       "Empresa 1, evento S-2200: campo FUNCCONTRATO.DATAOPCAOFGTS não informado na admissão anterior ao FGTS "
       "compulsório."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Conexao().StartTransaction();
    for (const char* s : c.sql) Conexao().Executar(s);
    EXPECT_EQ(ErroGeracao("S-2200", Chave(1)), c.mensagem);
    Conexao().RollBack();
  }
}

TAVIREL_NOS_DOIS_MOTORES(EscritoresVinculoTeste);

TEST(EscritoresVinculo, TerminoDoContratoPorPrazo) {
  struct Caso {
    const char *admissao, *data;
    int dias, prorrogacao;
    const char* termino;
  };
  for (const Caso& c : {Caso{"2026-04-01", "2026-04-01", 45, 45, "2026-05-15"},
                        Caso{"2026-04-01", "2026-05-15", 45, 45, "2026-05-15"},  // the last day of the first term
                        Caso{"2026-04-01", "2026-05-16", 45, 45, "2026-06-29"},  // extended
                        Caso{"2026-04-01", "2026-07-01", 90, 0, "2026-06-29"},   // no extension
                        Caso{"2024-02-01", "2024-02-01", 30, 0, "2024-03-01"}}) {  // leap February
    SCOPED_TRACE(c.admissao + std::string(" ") + c.data);
    EXPECT_EQ(TerminoContratoPrazo(*TnData::LerISO(c.admissao), c.dias, c.prorrogacao, *TnData::LerISO(c.data)),
              *TnData::LerISO(c.termino));
  }
}

}  // namespace
}  // namespace nEscritoresVinculo_U_test
}  // namespace corvane
