#include "nLoteEventosESocial_U.h"

#include <set>

#include "nAssinaXMLeSocial_U.h"
#include "nCatalogoEventos_U.h"
#include "nCompactacaoXML_U.h"
#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

std::string DaEmpresa(int empresa) { return "da empresa " + std::to_string(empresa); }

const TnEventoCatalogo* EventoDaRaiz(std::string_view raiz) {
  for (const TnEventoCatalogo& e : CatalogoEventos())
    if (e.escrituracao == TnEscrituracao::eSocial && e.raizXML == raiz) return &e;
  return nullptr;
}

std::string Ide(const TnInscricao& i) {
  return "<tpInsc>" + std::to_string(i.tipo) + "</tpInsc><nrInsc>" + i.numero + "</nrInsc>";
}

bool SoDigitosLoteEventosESocial(std::string_view texto) {
  return !texto.empty() && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

struct TnEventoLido {
  std::string id;
  const TnEventoCatalogo* evento = nullptr;
  TnInscricao empregador;
  std::string corpo;
};

TnEventoLido LerEvento(TnContextoHost& contexto, int empresa, std::size_t posicao, const std::string& xml) {
  const std::string qual = "O evento " + std::to_string(posicao) + " do lote " + DaEmpresa(empresa);
  TneSocialXmlRetorno leitor;
  try {
    leitor.LoadXML(xml);
  } catch (const EnXmlRetorno& e) {
    throw EnLoteEventos(qual + " não se lê: " + e.what());
  }
  const TnNoXmlRetorno raiz = leitor.PegarNode("eSocial");
  const auto filhos = raiz.Filhos();
  if (!raiz || filhos.empty()) throw EnLoteEventos(qual + " não é um evento do eSocial.");
  TnEventoLido lido;
  const TnNoXmlRetorno evt = filhos.front();
  lido.evento = EventoDaRaiz(evt.Nome());
  if (lido.evento == nullptr)
    throw EnLoteEventos(qual + " (" + evt.Nome() + ") não é um evento do eSocial.");
  lido.id = evt.Atributo("Id");
  const std::string nome = "O evento " + std::string(lido.evento->codigo) + " (Id " + lido.id + ") " + DaEmpresa(empresa);
  if (lido.id.empty()) throw EnLoteEventos(nome + " não tem Id.");
  if (!XmlComAssinatura(xml)) throw EnLoteEventos(nome + " não está assinado.");
  try {
    ValidarXMLEvento(contexto, xml);
  } catch (const EnValidacaoXML& e) {
    throw EnLoteEventos(nome + " não é válido: " + e.what());
  }
  const TnNoXmlRetorno ide = evt.Filho("ideEmpregador");
  lido.empregador.tipo = std::atoi(ide.ValorFilho("tpInsc").c_str());
  lido.empregador.numero = ide.ValorFilho("nrInsc");
  lido.corpo = XmlSemDeclaracao(xml);
  return lido;
}

void Validar(TnContextoHost& contexto, const std::string& xml, const std::string& qual) {
  try {
    ValidarXMLEvento(contexto, xml);
  } catch (const EnValidacaoXML& e) {
    throw EnLoteEventos(qual + " não é válido pelo leiaute: " + e.what());
  }
}

}  // namespace

std::string XmlSemDeclaracao(std::string_view xml) {
  std::size_t inicio = 0;
  if (xml.substr(0, 3) == "\xEF\xBB\xBF") inicio = 3;
  inicio = xml.find_first_not_of(" \t\r\n", inicio);
  if (inicio == std::string_view::npos) return {};
  if (xml.substr(inicio, 5) == "<?xml") {
    const std::size_t fim = xml.find("?>", inicio);
    if (fim == std::string_view::npos) return {};
    inicio = xml.find_first_not_of(" \t\r\n", fim + 2);
    if (inicio == std::string_view::npos) return {};
  }
  std::size_t fim = xml.find_last_not_of(" \t\r\n");
  return std::string(xml.substr(inicio, fim - inicio + 1));
}

int GrupoLoteEvento(const TnEventoCatalogo& evento) {
  switch (evento.tipo) {
    case TnTipoEvento::Tabela:
      return 1;
    case TnTipoEvento::NaoPeriodico:
    case TnTipoEvento::Exclusao:
      return 2;
    case TnTipoEvento::Periodico:
      return 3;
    case TnTipoEvento::Totalizador:
      break;
  }
  throw EnLoteEventos("O evento " + std::string(evento.codigo) + " é um retorno do governo e não vai em lote.");
}

TnLoteEventosESocial MontarLoteEventos(TnContextoHost& contexto, const TnPedidoLoteEventos& pedido) {
  const int empresa = pedido.codigoEmpresa;
  if (pedido.eventos.empty()) throw EnLoteEventos("O lote " + DaEmpresa(empresa) + " não tem eventos.");
  if (pedido.eventos.size() > kMaximoEventosLote)
    throw EnLoteEventos("O lote " + DaEmpresa(empresa) + " tem " + std::to_string(pedido.eventos.size()) +
                        " eventos; o limite é " + std::to_string(kMaximoEventosLote) + ".");
  if ((pedido.transmissor.tipo != 1 && pedido.transmissor.tipo != 2) || !SoDigitosLoteEventosESocial(pedido.transmissor.numero))
    throw EnLoteEventos("O transmissor do lote " + DaEmpresa(empresa) + " não está identificado.");

  TnLoteEventosESocial lote;
  std::set<std::string> ids;
  std::string eventos;
  for (std::size_t i = 0; i < pedido.eventos.size(); ++i) {
    TnEventoLido lido = LerEvento(contexto, empresa, i + 1, pedido.eventos[i]);
    const std::string codigo(lido.evento->codigo);
    if (i == 0) {
      lote.evento = codigo;
      lote.grupo = GrupoLoteEvento(*lido.evento);
      lote.empregador = lido.empregador;
    } else if (codigo != lote.evento) {
      throw EnLoteEventos("O lote " + DaEmpresa(empresa) + " mistura os eventos " + lote.evento + " e " + codigo +
                          ": um lote leva eventos de um só tipo.");
    } else if (lido.empregador.tipo != lote.empregador.tipo || lido.empregador.numero != lote.empregador.numero) {
      throw EnLoteEventos("O lote " + DaEmpresa(empresa) + " mistura os empregadores " + lote.empregador.numero +
                          " e " + lido.empregador.numero + " (evento " + codigo + ", Id " + lido.id + ").");
    }
    if (!ids.insert(lido.id).second)
      throw EnLoteEventos("O evento " + codigo + " de Id " + lido.id + " aparece duas vezes no lote " +
                          DaEmpresa(empresa) + ".");
    // Ids read as [A-Z0-9] after validation; the attribute needs no escaping.
    eventos += "<evento Id=\"" + lido.id + "\">" + lido.corpo + "</evento>";
    lote.ids.push_back(std::move(lido.id));
  }
  lote.xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"") + kNsEnvioLoteEventos +
             "\"><envioLoteEventos grupo=\"" + std::to_string(lote.grupo) + "\"><ideEmpregador>" +
             Ide(lote.empregador) + "</ideEmpregador><ideTransmissor>" + Ide(pedido.transmissor) +
             "</ideTransmissor><eventos>" + eventos + "</eventos></envioLoteEventos></eSocial>";
  const std::string qual = "O lote do evento " + lote.evento + " " + DaEmpresa(empresa);
  if (pedido.tamanhoMaxLoteKB > 0 && lote.xml.size() > static_cast<std::size_t>(pedido.tamanhoMaxLoteKB) * 1024u)
    throw EnLoteEventos(qual + " tem " + std::to_string((lote.xml.size() + 1023) / 1024) +
                        " KB, acima do tamanho máximo de " + std::to_string(pedido.tamanhoMaxLoteKB) + " KB.");
  Validar(contexto, lote.xml, qual);
  return lote;
}

TnInscricao TransmissorDaEmpresa(TnContextoHost& contexto, int codigoEmpresa) {
  auto linha = contexto.Conexao().Abrir("SELECT INSCRFEDERAL FROM ESOCIALCERTIFICADO WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                                        {{"CODIGOEMPRESA", codigoEmpresa}});
  if (!linha->Eof()) {
    std::string numero;
    for (char c : linha->FieldByName("INSCRFEDERAL").ComoString())
      if (c >= '0' && c <= '9') numero += c;
    if (numero.size() == 14) return {1, numero};
    if (numero.size() == 11) return {2, numero};
  }
  const TnCFGEmpresa& cfg = eSocialRuv(contexto).PegarCFGEmpresa(codigoEmpresa);
  if ((cfg.tipoInsc == 1 || cfg.tipoInsc == 2) && SoDigitosLoteEventosESocial(cfg.inscrFederal)) return {cfg.tipoInsc, cfg.inscrFederal};
  throw EnLoteEventos("A empresa " + std::to_string(codigoEmpresa) +
                      " não tem transmissor: nem o certificado nem a configuração do eSocial trazem sua inscrição.");
}

TnLoteEventosESocial MontarLoteEventosEmpresa(TnContextoHost& contexto, int codigoEmpresa,
                                              std::vector<std::string> eventos) {
  TnPedidoLoteEventos pedido;
  pedido.codigoEmpresa = codigoEmpresa;
  pedido.transmissor = TransmissorDaEmpresa(contexto, codigoEmpresa);
  pedido.tamanhoMaxLoteKB = eSocialRuv(contexto).PegarCFGEmpresa(codigoEmpresa).tamanhoMaxLoteKB;
  pedido.eventos = std::move(eventos);
  return MontarLoteEventos(contexto, pedido);
}

TnLoteGravado GravarLoteEventos(TnContextoHost& contexto, const TnPedidoGravarLote& pedido) {
  TnDMConexao& conexao = contexto.Conexao();
  const int empresa = pedido.codigoEmpresa;
  std::vector<std::string> eventos;
  for (std::int64_t codigo : pedido.transacoes) {
    const std::string xml = LerXMLTransacao(conexao, empresa, codigo);
    if (xml.empty())
      throw EnLoteEventos("A transação " + std::to_string(codigo) + " " + DaEmpresa(empresa) +
                          " não tem XML gravado para o lote.");
    eventos.push_back(xml);
  }
  TnLoteGravado gravado;
  gravado.lote = MontarLoteEventosEmpresa(contexto, empresa, std::move(eventos));
  const TnCFGEmpresa& cfg = eSocialRuv(contexto).PegarCFGEmpresa(empresa);
  EmTransacao(conexao, [&] {
    TnESocialTransacao lote(conexao, empresa);
    lote.operacao = kOperacaoLote;
    lote.evento = std::string(kEventoLoteESocial);
    lote.eventoLote = gravado.lote.evento;
    lote.status = kStatusValidada;
    lote.tipoAmbiente = pedido.tipoAmbiente != 0 ? pedido.tipoAmbiente : cfg.tipoAmbiente;
    lote.versaoLeiauteESocial = EnumToValue(cfg.versaoLeiauteESocial);
    lote.codigoUsuario = pedido.codigoUsuario;
    lote.origemTransacao = "Lote de eventos " + gravado.lote.evento;
    lote.Gravar();
    gravado.codigoTransacaoLote = lote.CodigoESocialTransacao();
    for (std::int64_t codigo : pedido.transacoes)
      conexao.Executar(
          "UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOLOTE = :LOTE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
          "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
          {{"LOTE", gravado.codigoTransacaoLote}, {"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", codigo}});
    GravarXMLTransacao(conexao, empresa, gravado.codigoTransacaoLote, gravado.lote.xml);
  });
  return gravado;
}

std::string MontarConsultaLoteEventos(TnContextoHost& contexto, std::string_view protocolo) {
  if (protocolo.find_first_not_of(" \t\r\n") == std::string_view::npos)
    throw EnLoteEventos("Informe o protocolo de envio do lote a consultar.");
  TnDocumentoXMLEvento doc("eSocial", kNsConsultaLoteEventos);
  doc.Raiz().Filho("consultaLoteEventos").Texto("protocoloEnvio", protocolo);
  std::string xml = doc.Serializar();
  Validar(contexto, xml, "A consulta do lote de protocolo " + std::string(protocolo));
  return xml;
}

namespace {

void IdeEmpregador(TnDocumentoXMLEvento::TnNo pai, const TnInscricao& empregador) {
  TnDocumentoXMLEvento::TnNo ide = pai.Filho("ideEmpregador");
  ide.Texto("tpInsc", std::to_string(empregador.tipo));
  ide.Texto("nrInsc", empregador.numero);
}

std::string AssinadoEValidado(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                              const TnDocumentoXMLEvento& doc, const std::string& qual) {
  std::string xml;
  try {
    xml = assinador.Assinar(doc.Serializar(), "eSocial");
  } catch (const EAssinaturaXML& e) {
    throw EnLoteEventos(qual + " não foi assinada: " + e.what());
  }
  Validar(contexto, xml, qual);
  return xml;
}

std::string Download(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador, const TnInscricao& empregador, const std::vector<std::string>& itens,
                     const char* versao, const char* grupo, const char* item, const std::string& qual) {
  if (itens.empty()) throw EnLoteEventos(qual + ": informe ao menos um evento.");
  TnDocumentoXMLEvento doc("eSocial", std::string(kNsDownloadEventos) + versao + "/v1_0_0");
  TnDocumentoXMLEvento::TnNo download = doc.Raiz().Filho("download");
  IdeEmpregador(download, empregador);
  TnDocumentoXMLEvento::TnNo lista = download.Filho(grupo);
  for (const std::string& i : itens) lista.Texto(item, i);
  return AssinadoEValidado(contexto, assinador, doc, qual);
}

}  // namespace

std::string MontarConsultaIdentificadoresEmpregador(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                                                    const TnConsultaIdentificadoresEmpregador& consulta) {
  TnDocumentoXMLEvento doc("eSocial", std::string(kNsConsultaIdentificadores) + "empregador/v1_0_0");
  TnDocumentoXMLEvento::TnNo c = doc.Raiz().Filho("consultaIdentificadoresEvts");
  IdeEmpregador(c, consulta.empregador);
  c.Filho("consultaEvtsEmpregador").Texto("tpEvt", consulta.tpEvt).Texto("perApur", consulta.perApur);
  return AssinadoEValidado(contexto, assinador, doc, "A consulta dos identificadores dos eventos " + consulta.tpEvt + " do empregador");
}

std::string MontarConsultaIdentificadoresTabela(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                                                const TnConsultaIdentificadoresTabela& consulta) {
  TnDocumentoXMLEvento doc("eSocial", std::string(kNsConsultaIdentificadores) + "tabela/v1_0_0");
  TnDocumentoXMLEvento::TnNo c = doc.Raiz().Filho("consultaIdentificadoresEvts");
  IdeEmpregador(c, consulta.empregador);
  TnDocumentoXMLEvento::TnNo t = c.Filho("consultaEvtsTabela");
  t.Texto("tpEvt", consulta.tpEvt).TextoOpcional("chEvt", consulta.chEvt);
  if (consulta.dtIni) t.Texto("dtIni", consulta.dtIni->ParaTextoISO());
  if (consulta.dtFim) t.Texto("dtFim", consulta.dtFim->ParaTextoISO());
  return AssinadoEValidado(contexto, assinador, doc, "A consulta dos identificadores dos eventos de tabela " + consulta.tpEvt);
}

std::string MontarConsultaIdentificadoresTrabalhador(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                                                     const TnConsultaIdentificadoresTrabalhador& consulta) {
  TnDocumentoXMLEvento doc("eSocial", std::string(kNsConsultaIdentificadores) + "trabalhador/v1_0_0");
  TnDocumentoXMLEvento::TnNo c = doc.Raiz().Filho("consultaIdentificadoresEvts");
  IdeEmpregador(c, consulta.empregador);
  c.Filho("consultaEvtsTrabalhador")
      .Texto("cpfTrab", consulta.cpfTrab)
      .Texto("dtIni", consulta.dtIni.ParaTextoISO())
      .Texto("dtFim", consulta.dtFim.ParaTextoISO());
  return AssinadoEValidado(contexto, assinador, doc, "A consulta dos identificadores dos eventos do trabalhador " + consulta.cpfTrab);
}

std::string MontarDownloadEventosPorId(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador, const TnInscricao& empregador,
                                       const std::vector<std::string>& ids) {
  return Download(contexto, assinador, empregador, ids, "id", "solicDownloadEvtsPorId", "id", "O download de eventos por Id");
}

std::string MontarDownloadEventosPorNrRecibo(TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador, const TnInscricao& empregador,
                                             const std::vector<std::string>& recibos) {
  return Download(contexto, assinador, empregador, recibos, "nrRecibo", "solicDownloadEventosPorNrRecibo", "nrRec",
                  "O download de eventos por recibo");
}

}  // namespace bookkeeping
