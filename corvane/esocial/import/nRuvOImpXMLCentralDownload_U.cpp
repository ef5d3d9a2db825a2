#include "nRuvOImpXMLCentralDownload_U.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "nPeriodosDownload_U.h"
#include "nRuvOImpXMLExecutar_U.h"
#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/datasets/nCursorMap_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
namespace fs = std::filesystem;

namespace {

constexpr const char* kNsEmpregador = "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/empregador/v1_0_0";
constexpr const char* kNsTrabalhador =
    "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/trabalhador/v1_0_0";
constexpr const char* kNsDownloadId = "http://www.esocial.gov.br/schema/download/solicitacao/id/v1_0_0";
// The employer's periodic events fetched month by month; the worker's events come by CPF.
constexpr const char* kEventosEmpregador[] = {"S-1200", "S-1210"};
constexpr std::size_t kIdsPorDownload = 50;
constexpr const char* kSelectConsultas =
    "SELECT CAST(0 AS SMALLINT) SELECIONADO, IMPORTADO, STATUS, CODIGO, CODIGOEMPRESA, INSCRFEDERAL, NOMEESTAB, "
    "DATAINICIAL, DATAFINAL, DTHROBSERVACAO, OBSERVACAO, CODIGOPERIODO, CODIGOFILA, IMPORTADOADMISSAO, "
    "INSCRFEDERALCERTIFICADO FROM IMPXMLCENTRALDOWNLOAD";

std::string Digitos(const std::string& t) {
  std::string d;
  for (char c : t)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

TnDMConexao& Conexao() { return TnContextoHost::Atual().Conexao(); }

struct TnConsulta {
  std::int32_t codigo = 0;
  int empresa = 0;
  int status = 0;
  TnData inicio, fim;
};

struct TnEmpregador {
  int tpInsc = 1;
  std::string nrInsc;
};

TnEmpregador EmpregadorDaEmpresa(int empresa) {
  auto ds = Conexao().Abrir("SELECT TIPOINSCR, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1",
                            TnParametros{{"E", TnValor(static_cast<std::int16_t>(empresa))}});
  if (ds->IsEmpty()) throw std::runtime_error("Empresa " + std::to_string(empresa) + " sem estabelecimento matriz.");
  TnEmpregador e;
  const std::string inscricao = Digitos(ds->FieldByName("INSCRFEDERAL").ComoString());
  e.tpInsc = ds->FieldByName("TIPOINSCR").ComoInteger() == 1 ? 2 : 1;  // eSocial: 1 CNPJ, 2 CPF
  e.nrInsc = e.tpInsc == 1 && inscricao.size() == 14 ? inscricao.substr(0, 8) : inscricao;
  return e;
}

std::string IdeEmpregador(const TnEmpregador& e) {
  return "<ideEmpregador><tpInsc>" + std::to_string(e.tpInsc) + "</tpInsc><nrInsc>" + e.nrInsc +
         "</nrInsc></ideEmpregador>";
}

// The answer's status; raises with the service's message when it is not a success.
TneSocialXmlRetorno& ExigirSucesso(TneSocialXmlRetorno& doc, const std::string& xml, const char* raiz) {
  doc.LoadXML(xml);
  const TnNoXmlRetorno status = doc.PegarNode(std::string("eSocial.") + raiz + ".status");
  const int cd = std::atoi(status.ValorFilho("cdResposta").c_str());
  if (cd < 200 || cd > 299)
    throw std::runtime_error(status ? status.ValorFilho("cdResposta") + " - " + status.ValorFilho("descResposta")
                                    : std::string("Resposta do eSocial sem status"));
  return doc;
}

fs::path ArquivoIds(int empresa, std::int64_t codigo) {
  return PastaArquivosCentralDownload(empresa, codigo) / "identificadores.txt";
}

class TnCentralDownload : public iOImpXMLCentralDownload {
 public:
  explicit TnCentralDownload(bool agendada) : agendada_(agendada) {}

  iOImpXMLCentralDownload* AssociarDataSet(TnClientDataSet& dados) override {
    dados_ = &dados;
    return this;
  }
  iOImpXMLCentralDownload* InformarEmpresa(int codigo) override {
    empresa_ = codigo;
    return this;
  }
  iOImpXMLCentralDownload* InformarDataInicial(TnData data) override {
    inicio_ = data;
    return this;
  }
  iOImpXMLCentralDownload* InformarDataFinal(TnData data) override {
    fim_ = data;
    return this;
  }
  iOImpXMLCentralDownload* InformarAviso(TnAviso& avisos) override {
    avisos_ = &avisos;
    return this;
  }
  iOImpXMLCentralDownload* InformarServicos(std::function<TnServicosCentralDownload(int)> servicos) override {
    servicos_ = std::move(servicos);
    return this;
  }

  void AgendarConsulta() override;
  void CarregarConsultas(const std::string& condicao) override;
  void SolicitarDownloads() override;
  void AtualizarSituacao() override;
  std::string BaixarArquivos(bool oferecer) override;
  void MarcarSucessoComIntervencao() override;
  void ReenviarConsultas() override;

 private:
  std::vector<TnConsulta> Consultas(TnStatusCentralDownload status, TnStatusCentralDownload outro) const;
  std::vector<TnConsulta> Consultas(TnStatusCentralDownload status) const { return Consultas(status, status); }
  TnServicosCentralDownload Servicos(int empresa) const {
    return servicos_ ? servicos_(empresa) : ServicosCentralDownloadDaEmpresa(empresa);
  }
  void Definir(const TnConsulta& c, TnStatusCentralDownload status, const std::string& observacao);
  std::vector<std::string> Identificadores(const TnConsulta& c, const TnServicosCentralDownload& s);
  void Aviso(const std::string& texto, int empresa) {
    if (avisos_) avisos_->AddAviso(texto, std::to_string(empresa));
  }
  void Informacao(const std::string& texto, int empresa) {
    if (avisos_) avisos_->AddInformacao(texto, std::to_string(empresa));
  }

  bool agendada_;
  TnClientDataSet* dados_ = nullptr;
  int empresa_ = 0;
  TnData inicio_, fim_;
  TnAviso* avisos_ = nullptr;
  std::function<TnServicosCentralDownload(int)> servicos_;
};

void TnCentralDownload::AgendarConsulta() {
  const auto recusar = [&](const std::string& texto) {
    if (avisos_) avisos_->AddErro(texto, empresa_ ? std::to_string(empresa_) : std::string());
    throw std::runtime_error(texto);
  };
  if (empresa_ <= 0) recusar("Informe a empresa da consulta.");
  if (inicio_.EhZero() || fim_.EhZero()) recusar("Informe o período da consulta.");
  if (fim_ < inicio_) recusar("Período inválido");
  if (inicio_ < *TnData::LerBR("08/01/2018")) recusar("A data inicial deve ser maior que 08/01/2018");
  if (fim_ >= TnData::Hoje()) recusar("A data final deve ser menor que (" + TnData::Hoje().ParaTextoBR() + ").");
  const TnValor empresa(static_cast<std::int16_t>(empresa_));
  const std::string periodo = inicio_.ParaTextoBR() + " - " + fim_.ParaTextoBR();
  if (PegarTemRegistro("IMPXMLCENTRALDOWNLOAD", "CODIGO",
                       "CODIGOEMPRESA = :E AND DATAINICIAL = :I AND DATAFINAL = :F AND STATUS IN (0, 1, 2)",
                       TnParametros{{"E", empresa}, {"I", TnValor(inicio_)}, {"F", TnValor(fim_)}})) {
    Aviso("Consulta do período " + periodo + " já agendada.", empresa_);
    return;
  }
  EmTransacao(Conexao(), [&] {
    const auto codigo =
        PegarProximoCodigoSomente("IMPXMLCENTRALDOWNLOAD", "CODIGO", "CODIGOEMPRESA = :E", TnParametros{{"E", empresa}});
    ExecutarSQLDireto(
        "INSERT INTO IMPXMLCENTRALDOWNLOAD (CODIGO, CODIGOEMPRESA, INSCRFEDERAL, NOMEESTAB, STATUS, DATAINICIAL, "
        "DATAFINAL, IMPORTADO, IMPORTADOADMISSAO, INSCRFEDERALCERTIFICADO) "
        "SELECT :C, :E, ES.INSCRFEDERAL, ES.NOMEESTAB, 0, :I, :F, '0', '0', ES.INSCRFEDERAL FROM ESTAB ES "
        "WHERE ES.CODIGOEMPRESA = :E AND ES.CODIGOESTAB = 1",
        TnParametros{{"C", TnValor(static_cast<std::int32_t>(codigo))},
                     {"E", empresa},
                     {"I", TnValor(inicio_)},
                     {"F", TnValor(fim_)}});
    if (!PegarTemRegistro("IMPXMLCENTRALDOWNLOAD", "CODIGO", "CODIGOEMPRESA = :E AND CODIGO = :C",
                          TnParametros{{"E", empresa}, {"C", TnValor(static_cast<std::int32_t>(codigo))}}))
      throw std::runtime_error("Empresa " + std::to_string(empresa_) + " sem estabelecimento matriz.");
  });
  Informacao("Consulta do período " + periodo + " agendada com sucesso.", empresa_);
}

void TnCentralDownload::CarregarConsultas(const std::string& condicao) {
  if (!dados_) throw std::logic_error("Conjunto de dados da Central de Download não informado");
  const auto linhas = cursor_map::Abrir(std::string(kSelectConsultas) + (condicao.empty() ? "" : " WHERE " + condicao) +
                                            " ORDER BY CODIGO, CODIGOEMPRESA",
                                        {}, nullptr);
  cursor_map::CopiarLinhas(*linhas, *dados_);
}

// The ticked rows of the bound dataset in those statuses (all rows when none is ticked).
std::vector<TnConsulta> TnCentralDownload::Consultas(TnStatusCentralDownload status,
                                                     TnStatusCentralDownload outro) const {
  std::vector<TnConsulta> todas, marcadas;
  if (!dados_) throw std::logic_error("Conjunto de dados da Central de Download não informado");
  TnClientDataSet& ds = *dados_;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TnConsulta c{ds.FieldByName("CODIGO").ComoInteger(), ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                 ds.FieldByName("STATUS").ComoInteger(), ds.FieldByName("DATAINICIAL").ComoData(),
                 ds.FieldByName("DATAFINAL").ComoData()};
    if (c.status != ValorStatusCentral(static_cast<int>(status)) && c.status != ValorStatusCentral(static_cast<int>(outro)))
      continue;
    if (!agendada_ && empresa_ > 0 && c.empresa != empresa_) continue;
    todas.push_back(c);
    if (const TnField* s = ds.FindField("SELECIONADO"); s && s->ComoInteger() == 1) marcadas.push_back(c);
  }
  return marcadas.empty() ? todas : marcadas;
}

void TnCentralDownload::Definir(const TnConsulta& c, TnStatusCentralDownload status, const std::string& observacao) {
  EmTransacao(Conexao(), [&] {
    ExecutarSQLDireto(
        "UPDATE IMPXMLCENTRALDOWNLOAD SET STATUS = :S, OBSERVACAO = :O, DTHROBSERVACAO = :H "
        "WHERE CODIGOEMPRESA = :E AND CODIGO = :C",
        TnParametros{{"S", TnValor(ValorStatusCentral(static_cast<int>(status)))},
                     {"O", TnValor(observacao.substr(0, 255))},
                     {"H", TnValor(TnDataHora::Agora())},
                     {"E", TnValor(static_cast<std::int16_t>(c.empresa))},
                     {"C", TnValor(c.codigo)}});
  });
}

// The identifiers of the query's events: the employer's periodic events of
// each month and every event of each worker of the company over the range.
std::vector<std::string> TnCentralDownload::Identificadores(const TnConsulta& c, const TnServicosCentralDownload& s) {
  const TnEmpregador empregador = EmpregadorDaEmpresa(c.empresa);
  std::vector<std::string> ids;
  TneSocialXmlRetorno doc;
  const auto juntar = [&](const std::string& pedido, bool doEmpregador) {
    const std::string assinado = s.assinador ? s.assinador->Assinar(pedido, "eSocial") : pedido;
    ExigirSucesso(doc,
                  doEmpregador ? s.webService->ConsultarIdentificadoresEventosEmpregador(assinado)
                               : s.webService->ConsultarIdentificadoresEventosTrabalhador(assinado),
                  "retornoConsultaIdentificadoresEvts");
    for (const TnNoXmlRetorno& i :
         doc.PegarNode("eSocial.retornoConsultaIdentificadoresEvts.retornoIdentificadoresEvts.identificadoresEvts")
             .Filhos())
      ids.push_back(i.ValorFilho("id"));
  };
  const TListaPeriodos meses(TPeriodo(c.inicio, c.fim), 31);
  for (const TPeriodo& mes : meses.Periodos())
    for (const char* evento : kEventosEmpregador)
      juntar(std::string("<eSocial xmlns=\"") + kNsEmpregador + "\"><consultaIdentificadoresEvts>" +
             IdeEmpregador(empregador) + "<consultaEvtsEmpregador><tpEvt>" + evento + "</tpEvt><perApur>" +
             FormatarData(mes.Inicio(), "yyyy-mm") + "</perApur></consultaEvtsEmpregador>"
             "</consultaIdentificadoresEvts></eSocial>",
             true);
  auto cpfs = Conexao().Abrir(
      "SELECT DISTINCT P.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :E ORDER BY P.CPFFUNC",
      TnParametros{{"E", TnValor(static_cast<std::int16_t>(c.empresa))}});
  for (cpfs->First(); !cpfs->Eof(); cpfs->Next()) {
    const std::string cpf = Digitos(cpfs->Fields(0).ComoString());
    if (cpf.size() != 11) continue;
    juntar(std::string("<eSocial xmlns=\"") + kNsTrabalhador + "\"><consultaIdentificadoresEvts>" +
           IdeEmpregador(empregador) + "<consultaEvtsTrabalhador><cpfTrab>" + cpf + "</cpfTrab><dtIni>" +
           c.inicio.ParaTextoISO() + "T00:00:00</dtIni><dtFim>" + c.fim.ParaTextoISO() +
           "T23:59:59</dtFim></consultaEvtsTrabalhador></consultaIdentificadoresEvts></eSocial>",
           false);
  }
  return ids;
}

void TnCentralDownload::SolicitarDownloads() {
  for (const TnConsulta& c : Consultas(TnStatusCentralDownload::scAgendado)) {
    try {
      const std::vector<std::string> ids = Identificadores(c, Servicos(c.empresa));
      fs::create_directories(ArquivoIds(c.empresa, c.codigo).parent_path());
      std::ofstream saida(ArquivoIds(c.empresa, c.codigo), std::ios::trunc);
      for (const std::string& id : ids) saida << id << '\n';
      saida.close();
      Definir(c, TnStatusCentralDownload::scProcessando,
              std::to_string(ids.size()) + " eventos encontrados no período.");
      Informacao("Consulta " + std::to_string(c.codigo) + " solicitada: " + std::to_string(ids.size()) + " eventos.",
                 c.empresa);
    } catch (const std::exception& e) {
      Definir(c, TnStatusCentralDownload::scVerificar, e.what());
      Aviso("Consulta " + std::to_string(c.codigo) + ": " + e.what(), c.empresa);
    }
  }
}

void TnCentralDownload::AtualizarSituacao() {
  for (const TnConsulta& c : Consultas(TnStatusCentralDownload::scProcessando)) {
    try {
      std::vector<std::string> ids;
      std::ifstream entrada(ArquivoIds(c.empresa, c.codigo));
      for (std::string linha; std::getline(entrada, linha);)
        if (!linha.empty()) ids.push_back(linha);
      const TnServicosCentralDownload s = Servicos(c.empresa);
      const TnEmpregador empregador = EmpregadorDaEmpresa(c.empresa);
      std::vector<TnEntradaZip> respostas;
      TneSocialXmlRetorno doc;
      for (std::size_t de = 0; de < ids.size(); de += kIdsPorDownload) {
        std::string pedido = std::string("<eSocial xmlns=\"") + kNsDownloadId + "\"><download>" +
                             IdeEmpregador(empregador) + "<solicDownloadEvtsPorId>";
        for (std::size_t i = de; i < ids.size() && i < de + kIdsPorDownload; ++i) pedido += "<id>" + ids[i] + "</id>";
        pedido += "</solicDownloadEvtsPorId></download></eSocial>";
        const std::string resposta =
            s.webService->SolicitarDownloadEventosPorId(s.assinador ? s.assinador->Assinar(pedido, "eSocial") : pedido);
        ExigirSucesso(doc, resposta, "download");
        char nome[32];
        std::snprintf(nome, sizeof nome, "download_%03zu.xml", respostas.size() + 1);
        respostas.push_back({nome, resposta});
      }
      if (!respostas.empty()) {
        const std::string zip = GravarArquivoZip(respostas);
        std::ofstream(ArquivoConsultaCentralDownload(c.empresa, c.codigo), std::ios::binary | std::ios::trunc) << zip;
      }
      Definir(c, TnStatusCentralDownload::scSucesso, std::to_string(ids.size()) + " eventos baixados.");
      Informacao("Consulta " + std::to_string(c.codigo) + " concluída: " + std::to_string(ids.size()) + " eventos.",
                 c.empresa);
    } catch (const std::exception& e) {
      Definir(c, TnStatusCentralDownload::scVerificar, e.what());
      Aviso("Consulta " + std::to_string(c.codigo) + ": " + e.what(), c.empresa);
    }
  }
}

std::string TnCentralDownload::BaixarArquivos(bool oferecer) {
  std::vector<TnEntradaZip> entradas;
  for (const TnConsulta& c : Consultas(TnStatusCentralDownload::scSucesso, TnStatusCentralDownload::scSucessoComIntervencao)) {
    const fs::path arquivo = ArquivoConsultaCentralDownload(c.empresa, c.codigo);
    if (!fs::exists(arquivo)) continue;
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    entradas.push_back({"Empresa_" + std::to_string(c.empresa) + "_" + c.inicio.ParaTextoISO() + "--" +
                            c.fim.ParaTextoISO() + ".zip",
                        conteudo.str()});
  }
  if (entradas.empty()) return {};
  const fs::path destino = PastaTemporariaAtual() / "CentralDownloadXML.zip";
  const std::string zip = GravarArquivoZip(entradas);
  fs::create_directories(destino.parent_path());
  std::ofstream(destino, std::ios::binary | std::ios::trunc) << zip;
  if (oferecer) OferecerArquivo(destino.filename().string(), zip, "application/zip");
  return destino.string();
}

void TnCentralDownload::MarcarSucessoComIntervencao() {
  for (const TnConsulta& c : Consultas(TnStatusCentralDownload::scVerificar))
    Definir(c, TnStatusCentralDownload::scSucessoComIntervencao, "Sucesso com Intervenção");
}

void TnCentralDownload::ReenviarConsultas() {
  for (const TnConsulta& c : Consultas(TnStatusCentralDownload::scVerificar)) {
    std::error_code erro;
    fs::remove(ArquivoIds(c.empresa, c.codigo), erro);
    fs::remove(ArquivoConsultaCentralDownload(c.empresa, c.codigo), erro);
    Definir(c, TnStatusCentralDownload::scAgendado, "Consulta reenviada");
  }
}

}  // namespace

TnServicosCentralDownload ServicosCentralDownloadDaEmpresa(int codigoEmpresa) {
  TnContextoHost& contexto = TnContextoHost::Atual();
  const TnValor ambiente = PegarValorCampo(
      "ESOCIALCFG", "TIPOAMBIENTE",
      "CODIGOEMPRESA = :E AND " + CondicaoVigente({.tabela = "ESOCIALCFG",
                                                    .coluna = "DATAINICIAL",
                                                    .sub = "C",
                                                    .chaves = {{"CODIGOEMPRESA", ":E"}}}),
      TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa))}});
  std::shared_ptr<TnTransporteHTTPS> transporte = TransporteDaEmpresa(contexto, codigoEmpresa);
  struct TnWebServiceComTransporte : TnWebServiceeSocial {
    TnWebServiceComTransporte(std::shared_ptr<TnTransporteHTTPS> t, int amb)
        : TnWebServiceeSocial(*t, TnEnderecosServicos::DaInstalacao(), amb), transporte(std::move(t)) {}
    std::shared_ptr<TnTransporteHTTPS> transporte;
  };
  TnServicosCentralDownload s;
  s.webService = std::make_shared<TnWebServiceComTransporte>(transporte, ambiente.EhNulo() ? 2 : ambiente.ComoInteger());
  s.assinador = std::make_shared<TnAssinaXMLeSocial>(TnControleCertificadoDigital::Carregar(contexto.Conexao(), codigoEmpresa));
  return s;
}

std::shared_ptr<iOImpXMLCentralDownload> TnRuvOImpXMLCentralDownload::New(bool agendada) {
  return std::make_shared<TnCentralDownload>(agendada);
}

TnRuvCursorImpXMLCentralDownload::TnRuvCursorImpXMLCentralDownload(const std::string& condicao)
    : quantidade_(static_cast<int>(
          PegarQtdRegistro("IMPXMLCENTRALDOWNLOAD IMPXML", "*", condicao.empty() ? std::string() : condicao))) {}

fs::path ArquivoConsultaCentralDownload(int codigoEmpresa, std::int64_t codigoConsulta) {
  return PastaArquivosCentralDownload(codigoEmpresa, codigoConsulta) / (std::to_string(codigoConsulta) + "_eventos.zip");
}

}  // namespace corvane
