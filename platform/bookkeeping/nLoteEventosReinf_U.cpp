#include "nLoteEventosReinf_U.h"

#include <set>

#include "nControleXMLeSocial_U.h"
#include "nESocialXmlRetorno_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

std::string DaEmpresaReinf(int empresa) { return "da empresa " + std::to_string(empresa); }

struct TnEventoReinfLido {
  std::string id;
  TnInscricao contribuinte;
  std::string corpo;
};

TnEventoReinfLido LerEventoReinf(int empresa, std::size_t posicao, const std::string& xml) {
  const std::string qual = "O evento " + std::to_string(posicao) + " do lote EFD-Reinf " + DaEmpresaReinf(empresa);
  TneSocialXmlRetorno leitor;
  try {
    leitor.LoadXML(xml);
  } catch (const EnXmlRetorno& e) {
    throw EnLoteEventos(qual + " não se lê: " + e.what());
  }
  const TnNoXmlRetorno raiz = leitor.PegarNode("Reinf");
  const auto filhos = raiz.Filhos();
  if (!raiz || filhos.empty()) throw EnLoteEventos(qual + " não é um evento da EFD-Reinf.");
  const TnNoXmlRetorno evt = filhos.front();
  TnEventoReinfLido lido;
  lido.id = evt.Atributo("id");
  if (lido.id.empty()) lido.id = evt.Atributo("Id");
  if (lido.id.empty()) throw EnLoteEventos(qual + " (" + evt.Nome() + ") não tem Id.");
  if (!XmlComAssinatura(xml)) throw EnLoteEventos(qual + " (Id " + lido.id + ") não está assinado.");
  const TnNoXmlRetorno ide = evt.Filho("ideContri");
  lido.contribuinte.tipo = std::atoi(ide.ValorFilho("tpInsc").c_str());
  lido.contribuinte.numero = ide.ValorFilho("nrInsc");
  lido.corpo = XmlSemDeclaracao(xml);
  return lido;
}

}  // namespace

TnLoteEventosReinf MontarLoteEventosReinf(TnContextoHost& contexto, int codigoEmpresa,
                                          const std::vector<std::string>& eventos) {
  const std::string lote = "O lote EFD-Reinf " + DaEmpresaReinf(codigoEmpresa);
  if (eventos.empty()) throw EnLoteEventos(lote + " não tem eventos.");
  if (eventos.size() > kMaximoEventosLote)
    throw EnLoteEventos(lote + " tem " + std::to_string(eventos.size()) + " eventos; o limite é " +
                        std::to_string(kMaximoEventosLote) + ".");
  TnLoteEventosReinf r;
  std::set<std::string> ids;
  std::string corpo;
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    TnEventoReinfLido lido = LerEventoReinf(codigoEmpresa, i + 1, eventos[i]);
    if (i == 0) {
      r.contribuinte = lido.contribuinte;
    } else if (lido.contribuinte.tipo != r.contribuinte.tipo || lido.contribuinte.numero != r.contribuinte.numero) {
      throw EnLoteEventos(lote + " mistura os contribuintes " + r.contribuinte.numero + " e " +
                          lido.contribuinte.numero + " (Id " + lido.id + ").");
    }
    if (!ids.insert(lido.id).second) throw EnLoteEventos("O Id " + lido.id + " aparece duas vezes no lote EFD-Reinf " +
                                                    DaEmpresaReinf(codigoEmpresa) + ".");
    corpo += "<evento Id=\"" + lido.id + "\">" + lido.corpo + "</evento>";
    r.ids.push_back(std::move(lido.id));
  }
  r.xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf xmlns=\"") + kNsEnvioLoteEventosReinf +
          "\"><envioLoteEventos><ideContribuinte><tpInsc>" + std::to_string(r.contribuinte.tipo) +
          "</tpInsc><nrInsc>" + r.contribuinte.numero + "</nrInsc></ideContribuinte><eventos>" + corpo +
          "</eventos></envioLoteEventos></Reinf>";
  try {
    ValidarXMLEvento(contexto, r.xml);
  } catch (const EnValidacaoXML& e) {
    throw EnLoteEventos(lote + " não é válido pelo leiaute: " + e.what());
  }
  return r;
}

}  // namespace bookkeeping
