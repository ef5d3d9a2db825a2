#include "nEscritoresExclusao_U.h"

#include <optional>

#include "nChavesTransacao_U.h"
#include "nControleEventoS3000_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritoresTabelas_U.h"
#include "nExcluirEventoEFDReinf_U.h"
#include "nUtilEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

[[noreturn]] void Falhar(const TnPedidoEvento& p, const std::string& motivo) {
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + " da transação " +
                     std::to_string(p.codigoTransacao) + ": " + motivo + ".");
}

// The transaction an exclusion names, as sent.
struct TnEventoExcluido {
  std::int64_t codigo = 0;
  std::string evento;
  std::string recibo;
};

TnEventoExcluido LerExcluido(const TnPedidoEvento& p, std::int64_t codigo) {
  auto t = p.conexao->Abrir(
      "SELECT EVENTO, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigo}});
  if (t->IsEmpty()) Falhar(p, "a transação excluída " + std::to_string(codigo) + " não existe");
  TnEventoExcluido e{codigo, std::string(ApararEspacos(t->FieldByName("EVENTO").ComoString())),
                     std::string(ApararEspacos(t->FieldByName("RECIBO").ComoString()))};
  if (e.recibo.empty()) Falhar(p, "o evento " + e.evento + " da transação " + std::to_string(codigo) + " não tem recibo");
  return e;
}

TnValor ChaveDoExcluido(const TnPedidoEvento& p, const TnEventoExcluido& e, const char* campo) {
  return ValorChaveTransacao(*p.conexao, p.codigoEmpresa, e.codigo, e.evento, campo);
}

// The excluded event's period, from its key (COMPET or COMPETENCIA).
TnData CompetenciaDoExcluido(const TnPedidoEvento& p, const TnEventoExcluido& e, const char* campo) {
  const TnValor compet = ChaveDoExcluido(p, e, campo);
  if (compet.EhNulo())
    Falhar(p, "a chave do evento " + e.evento + " da transação " + std::to_string(e.codigo) + " não tem " + campo);
  return compet.ComoData();
}

void EscreverTrabalhador(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& p, const TnEventoExcluido& e,
                         const TnValor& cpfDaChave) {
  std::string cpf = SoDigitos(cpfDaChave.EhNulo() ? std::string() : cpfDaChave.ComoString());
  if (cpf.empty()) {
    const TnValor doExcluido = ChaveDoExcluido(p, e, "CPFFUNC");
    if (!doExcluido.EhNulo()) cpf = SoDigitos(doExcluido.ComoString());
  }
  if (cpf.size() != 11) Falhar(p, "o CPF do trabalhador (ESOCIALDADOSS3000.CPFFUNC) não informado ou inválido");
  info.Filho("ideTrabalhador").Texto("cpfTrab", cpf);
}

void EscreverFolha(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& p, const TnEventoExcluido& e) {
  auto folha = info.Filho("ideFolhaPagto");
  bool anual = false;
  if (TnRegrasExclusaoS3000::ComIndApuracao(e.evento)) {
    const TnValor ind = ChaveDoExcluido(p, e, "INDAPURACAO");
    if (ind.EhNulo() || (ind.ComoInteger() != 1 && ind.ComoInteger() != 2))
      Falhar(p, "a chave do evento " + e.evento + " não tem o indicativo de apuração (INDAPURACAO) 1 ou 2");
    anual = ind.ComoInteger() == 2;
    folha.Texto("indApuracao", std::to_string(ind.ComoInteger()));
  }
  folha.Texto("perApur", PeriodoApuracao(CompetenciaDoExcluido(p, e, "COMPET"), anual));
}

}  // namespace

TnEventoGerado EscreverS3000(const TnPedidoEvento& p) {
  auto chave = p.conexao->Abrir(
      "SELECT CODIGOESOCIALTRANSACAOEXC, CPFFUNC FROM ESOCIALDADOSS3000 WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", p.codigoTransacao}});
  if (chave->IsEmpty()) return {};
  const TnEventoExcluido excluido = LerExcluido(p, chave->FieldByName("CODIGOESOCIALTRANSACAOEXC").ComoInt64());
  if (!TnRegrasExclusaoS3000::Excluivel(excluido.evento))
    Falhar(p, "o evento " + excluido.evento + " não é excluído pelo S-3000");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtExclusao", p.versaoLeiaute));
  auto evento = IniciarEvento(doc, "evtExclusao", *empregador, cfg, gerado);
  auto info = evento.Filho("infoExclusao");
  info.Texto("tpEvento", excluido.evento).Texto("nrRecEvt", excluido.recibo);
  if (TnRegrasExclusaoS3000::ComTrabalhador(excluido.evento))
    EscreverTrabalhador(info, p, excluido, chave->FieldByName("CPFFUNC").Valor());
  if (TnRegrasExclusaoS3000::ComFolha(excluido.evento)) EscreverFolha(info, p, excluido);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverR9000(const TnPedidoEvento& p) {
  const TnValor codigo = ValorChaveTransacao(*p.conexao, p.codigoEmpresa, p.codigoTransacao, p.evento,
                                             "CODIGOESOCIALTRANSACAOEVENTO");
  if (codigo.EhNulo()) return {};
  const TnEventoExcluido excluido = LerExcluido(p, codigo.ComoInt64());
  if (!ExcluivelPorR9000(excluido.evento))
    Falhar(p, "o evento " + excluido.evento + " não é um evento periódico da EFD-Reinf");
  const TnData competencia = CompetenciaDoExcluido(p, excluido, "COMPETENCIA");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  gerado.idEvento = ProximoIdEvento(empregador->tpInsc, empregador->nrInsc);
  TnDocumentoXMLEvento doc("Reinf", EspacoNomesReinf("evtExclusao", p.versaoLeiaute));
  auto evento = doc.Raiz().Filho("evtExclusao");
  evento.Atributo("id", gerado.idEvento);
  evento.Filho("ideEvento")
      .Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
  evento.Filho("ideContri").Texto("tpInsc", std::to_string(empregador->tpInsc)).Texto("nrInsc", empregador->nrInsc);
  evento.Filho("infoExclusao")
      .Texto("tpEvento", excluido.evento)
      .Texto("nrRecEvt", excluido.recibo)
      .Texto("perApur", PeriodoApuracao(competencia, false));
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS3000("S-3000", EscreverS3000);
const TnRegistroEscritor kR9000("R-9000", EscreverR9000);
}  // namespace

}  // namespace bookkeeping
