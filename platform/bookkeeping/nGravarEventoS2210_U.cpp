#include "nGravarEventoS2210_U.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritorBase_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

constexpr int kTipoCATInicial = 1;
constexpr int kTipoAcidDoenca = 2;
constexpr int kLocalExterior = 2;
constexpr int kLocalTerceiros = 3;

int InteiroS2210(const TnClientDataSet& ds, std::string_view campo) {
  return InteiroOuZero(ds.FieldByName(campo));
}
std::string TextoS2210(const TnClientDataSet& ds, std::string_view campo) {
  return std::string(ApararEspacos(ds.FieldByName(campo).ComoString()));
}
const char* SimNaoS2210(const TnClientDataSet& ds, std::string_view campo) {
  return TextoS2210(ds, campo) == "1" ? "S" : "N";
}
// Minutes as HHMM.
std::string HoraHHMM(int minutos) {
  return DoisDigitos(minutos / 60) + DoisDigitos(minutos % 60);
}
std::string NoveDigitos(int codigo) {
  std::string s = std::to_string(codigo);
  return std::string(s.size() < 9 ? 9 - s.size() : 0, '0') + s;
}

std::unique_ptr<TnClientDataSet> LerCAT(const TnPedidoEvento& p) {
  for (const char* campo : {"CODIGOFUNCCONTR", "DATACAT", "NUMEROACIDENTE", "SEQ"})
    if (ChaveDoPedido(p, campo).EhNulo()) FalharCampo(p, "ESOCIALDADOSS2210", campo, "não informado na chave do evento");
  return p.conexao->Abrir(
      "SELECT * FROM FUNCCATSST WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATACAT = :D AND "
      "NUMEROACIDENTE = :A AND SEQ = :S",
      {{"E", p.codigoEmpresa},
       {"C", ChaveDoPedido(p, "CODIGOFUNCCONTR")},
       {"D", ChaveDoPedido(p, "DATACAT")},
       {"A", ChaveDoPedido(p, "NUMEROACIDENTE")},
       {"S", ChaveDoPedido(p, "SEQ")}},
      1);
}

// The accident's date: a reopening's or a death communication's is its
// initial CAT's.
TnData DataDoAcidente(const TnPedidoEvento& p, const TnClientDataSet& cat) {
  if (InteiroS2210(cat, "TIPOCAT") != kTipoCATInicial) {
    auto inicial = p.conexao->Abrir(
        "SELECT DATAAFAST FROM FUNCCATSST WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATACAT = :D AND "
        "NUMEROACIDENTE = :A AND SEQ = 1",
        {{"E", p.codigoEmpresa},
         {"C", cat.FieldByName("CODIGOFUNCCONTR").Valor()},
         {"D", cat.FieldByName("DATACAT").Valor()},
         {"A", cat.FieldByName("NUMEROACIDENTE").Valor()}},
        1);
    if (!inicial->IsEmpty() && !inicial->Fields(0).EhNulo()) return inicial->Fields(0).ComoData();
  }
  if (cat.FieldByName("DATAAFAST").EhNulo()) FalharCampo(p, "FUNCCATSST", "DATAAFAST", "(data do acidente) não informado");
  return cat.FieldByName("DATAAFAST").ComoData();
}

void EscreverDadosCAT(TnNo no, const TnPedidoEvento& p, const TnClientDataSet& cat, const TnData& dtAcid) {
  const int tpAcid = InteiroS2210(cat, "TIPOACID");
  const bool doenca = tpAcid == kTipoAcidDoenca;
  no.Texto("dtAcid", DataESocial(dtAcid)).Texto("tpAcid", std::to_string(tpAcid));
  if (!doenca) {
    no.Texto("hrAcid", HoraHHMM(InteiroS2210(cat, "HORAAFAST")));
    if (!cat.FieldByName("HORAATEACIDTRAB").EhNulo())
      no.Texto("hrsTrabAntesAcid", HoraHHMM(InteiroS2210(cat, "HORAATEACIDTRAB")));
  }
  no.Texto("tpCat", std::to_string(InteiroS2210(cat, "TIPOCAT")));
  const bool obito = TextoS2210(cat, "HOUVEOBITO") == "1";
  no.Texto("indCatObito", obito ? "S" : "N");
  if (obito && !cat.FieldByName("DATAOBITO").EhNulo())
    no.Texto("dtObito", DataESocial(cat.FieldByName("DATAOBITO").ComoData()));
  no.Texto("indComunPolicia", SimNaoS2210(cat, "REGISTPOLIC"));
  const char* situacao = doenca ? "SITGERADORADOEN" : "SITGERADORAACID";
  if (InteiroS2210(cat, situacao) <= 0) FalharCampo(p, "FUNCCATSST", situacao, "(situação geradora) não informado");
  no.Texto("codSitGeradora", NoveDigitos(InteiroS2210(cat, situacao)));
  const int iniciativa = InteiroS2210(cat, "INICIATCAT");
  no.Texto("iniciatCAT", std::to_string(iniciativa >= 1 && iniciativa <= 3 ? iniciativa : 1));
  no.TextoOpcional("obsCAT", TextoS2210(cat, "OBSCAT"));
  if (!cat.FieldByName("ULTIMODIATRAB").EhNulo())
    no.Texto("ultDiaTrab", DataESocial(cat.FieldByName("ULTIMODIATRAB").ComoData()));
  if (dtAcid >= InicioRegrasNT062022()) no.Texto("houveAfast", SimNaoS2210(cat, "HOUVEAFAST"));
}

std::string SiglaTipoLogradouro(const TnPedidoEvento& p, int tipo) {
  if (tipo <= 0) return {};
  auto t = p.conexao->Abrir("SELECT SIGLATIPOLOGRAD FROM TIPOLOGRADOURO WHERE CODIGOTIPOLOGRAD = :T", {{"T", tipo}}, 1);
  return t->IsEmpty() ? std::string() : TextoS2210(*t, "SIGLATIPOLOGRAD").substr(0, 4);
}

// The country of a state abroad, three digits of eSocial table 06.
std::string PaisDoEstado(const TnPedidoEvento& p, const std::string& uf) {
  auto e = p.conexao->Abrir(
      "SELECT PA.CODIGOPAISESOCIAL FROM ESTADO E JOIN PAIS PA ON PA.CODIGOPAIS = E.CODIGOPAIS WHERE E.SIGLAESTADO = :U",
      {{"U", uf}}, 1);
  if (e->IsEmpty() || e->Fields(0).EhNulo())
    FalharCampo(p, "ESTADO", "CODIGOPAIS", "do estado " + uf + " sem país com código eSocial");
  const std::string codigo = std::to_string(e->Fields(0).ComoInteger());
  return std::string(codigo.size() < 3 ? 3 - codigo.size() : 0, '0') + codigo;
}

// The inscription of the place: the other company's for place 3, else the
// establishment's.
std::pair<int, std::string> InscricaoDoLocal(const TnPedidoEvento& p, const TnClientDataSet& cat) {
  const int local = InteiroS2210(cat, "LOCALACID");
  const int outra = InteiroS2210(cat, "CODIGOOUTEMP");
  if (local == kLocalTerceiros || (outra > 0 && InteiroS2210(cat, "ESTABACID") <= 0)) {
    const auto inscricao = InscricaoOutraEmpresa(p, outra);
    if (!inscricao) FalharCampo(p, "FUNCCATSST", "CODIGOOUTEMP", "(outra empresa do local) não informado ou não cadastrado");
    return *inscricao;
  }
  const int estab = InteiroS2210(cat, "ESTABACID");
  auto e = p.conexao->Abrir("SELECT * FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                            {{"E", p.codigoEmpresa}, {"S", estab}}, 1);
  if (e->IsEmpty()) FalharCampo(p, "FUNCCATSST", "ESTABACID", "(estabelecimento do local) não informado ou não cadastrado");
  return InscricaoEstabelecimento(p, *e);
}

void EscreverLocal(TnNo no, const TnPedidoEvento& p, const TnClientDataSet& cat, const TnEmpregador& empregador,
                   int categoria, const TnData& dtAcid) {
  const int local = InteiroS2210(cat, "LOCALACID");
  auto l = no.Filho("localAcidente");
  l.Texto("tpLocal", std::to_string(local));
  l.TextoOpcional("dscLocal", TextoS2210(cat, "DESCRLOCALACID"));
  l.TextoOpcional("tpLograd", SiglaTipoLogradouro(p, InteiroS2210(cat, "CODIGOTIPOLOGRAD")));
  const std::string rua = TextoS2210(cat, "ENDERECO");
  if (rua.empty()) FalharCampo(p, "FUNCCATSST", "ENDERECO", "(logradouro do local) não informado");
  l.Texto("dscLograd", rua);
  l.Texto("nrLograd", cat.FieldByName("NUMERO").EhNulo() ? "S/N" : TextoS2210(cat, "NUMERO"));
  l.TextoOpcional("complemento", TextoS2210(cat, "COMPLEMENTO"));
  l.TextoOpcional("bairro", TextoS2210(cat, "BAIRRO"));
  const std::string uf = EmMaiusculas(TextoS2210(cat, "SIGLAESTADO"));
  if (local == kLocalExterior) {
    if (uf.empty()) FalharCampo(p, "FUNCCATSST", "SIGLAESTADO", "(estado estrangeiro do local) não informado");
    l.Texto("pais", PaisDoEstado(p, uf));
    const std::string postal = TextoS2210(cat, "CEP");
    if (postal.size() >= 4) l.Texto("codPostal", postal);
  } else {
    const std::string cep = SoDigitos(TextoS2210(cat, "CEP"));
    if (cep.size() == 8) l.Texto("cep", cep);
    if (InteiroS2210(cat, "CODIGOMUNIC") > 0 || !uf.empty()) {
      l.Texto("codMunic", CodigoMunicipioFederal(p, "FUNCCATSST", uf, InteiroS2210(cat, "CODIGOMUNIC")));
      l.Texto("uf", uf);
    }
  }
  const bool avulso = categoria >= 200 && categoria < 300;
  if ((empregador.tpInsc == 1 && (local == 1 || local == kLocalTerceiros)) || (avulso && dtAcid >= InicioRegrasNT062022())) {
    const auto [tpInsc, nrInsc] = InscricaoDoLocal(p, cat);
    l.Filho("ideLocalAcid").Texto("tpInsc", std::to_string(tpInsc)).Texto("nrInsc", nrInsc);
  }
}

void EscreverAtestado(TnNo no, const TnPedidoEvento& p, const TnClientDataSet& cat) {
  auto a = no.Filho("atestado");
  if (cat.FieldByName("DATAATENDIMENTO").EhNulo())
    FalharCampo(p, "FUNCCATSST", "DATAATENDIMENTO", "(data de atendimento) não informado");
  a.Texto("dtAtendimento", DataESocial(cat.FieldByName("DATAATENDIMENTO").ComoData()))
      .Texto("hrAtendimento", HoraHHMM(InteiroS2210(cat, "HORAATENDIMENTO")))
      .Texto("indInternacao", SimNaoS2210(cat, "HOUVEINTERNACAO"))
      .Texto("durTrat", std::to_string(InteiroS2210(cat, "DURACAOTRATAMENTO")))
      .Texto("indAfast", TextoS2210(cat, "HOUVEOBITO") == "1" ? "N" : SimNaoS2210(cat, "AFASTTRATAMENTO"));
  if (InteiroS2210(cat, "CODIGOLESAO") <= 0) FalharCampo(p, "FUNCCATSST", "CODIGOLESAO", "(natureza da lesão) não informado");
  a.Texto("dscLesao", NoveDigitos(InteiroS2210(cat, "CODIGOLESAO")));
  a.TextoOpcional("dscCompLesao", TextoS2210(cat, "DESCRICAOCOMPLESAO"));
  a.TextoOpcional("diagProvavel", TextoS2210(cat, "DIAGNOSTICOPROVAVEL"));
  const std::string cid = EmMaiusculas(TextoS2210(cat, "CODIGOCID"));
  if (cid.size() < 3) FalharCampo(p, "FUNCCATSST", "CODIGOCID", "não informado");
  a.Texto("codCID", cid);
  a.TextoOpcional("observacao", TextoS2210(cat, "OBSATESTADOMEDICO"));
  const int medico = InteiroS2210(cat, "CODIGOCORPOCLINICO");
  auto m = p.conexao->Abrir("SELECT * FROM CORPOCLINICO WHERE CODIGOCORPOCLINICO = :M", {{"M", medico}}, 1);
  if (m->IsEmpty()) FalharCampo(p, "FUNCCATSST", "CODIGOCORPOCLINICO", "(emitente do atestado) não informado ou não cadastrado");
  const int orgao = InteiroS2210(*m, "ORGAOCLASSE");
  if (orgao < 1 || orgao > 3) FalharCampo(p, "CORPOCLINICO", "ORGAOCLASSE", "deve ser CRM, CRO ou RMS");
  const std::string numero = TextoS2210(*m, "INSCRICAOORGAOCLASSE");
  if (numero.empty() || numero.size() > 14)
    FalharCampo(p, "CORPOCLINICO", "INSCRICAOORGAOCLASSE", "não informado ou com mais de 14 caracteres");
  auto emitente = a.Filho("emitente");
  emitente.Texto("nmEmit", TextoS2210(*m, "NOME")).Texto("ideOC", std::to_string(orgao)).Texto("nrOC", numero);
  if (orgao != 3) {
    const std::string uf = EmMaiusculas(TextoS2210(*m, "UFORGAOCLASSE"));
    if (!EhUF(uf)) FalharCampo(p, "CORPOCLINICO", "UFORGAOCLASSE", "não é um estado");
    emitente.Texto("ufOC", uf);
  }
}

}  // namespace

std::string ReciboCATAnterior(TnDMConexao& conexao, int empresa, int contrato, const TnData& dataCat, int acidente,
                              int seq) {
  auto r = conexao.Abrir(
      "SELECT T.RECIBO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2210 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND "
      "D.DATACAT = :D AND D.NUMEROACIDENTE = :A AND D.SEQ < :S AND T.STATUS IN (:P1, :P2) AND T.RECIBO IS NOT NULL "
      "ORDER BY D.SEQ DESC, T.CODIGOESOCIALTRANSACAO DESC",
      {{"E", empresa},
       {"C", contrato},
       {"D", dataCat},
       {"A", acidente},
       {"S", seq},
       {"P1", kStatusProcessado},
       {"P2", kStatusProcessadoAdvertencia}},
      1);
  return r->IsEmpty() ? std::string() : std::string(ApararEspacos(r->Fields(0).ComoString()));
}

TnEventoGerado EscreverS2210(const TnPedidoEvento& p) {
  ExigirOperacaoComXML(p);
  auto cat = LerCAT(p);
  if (cat->IsEmpty()) return {};
  auto contrato = LerContratoPessoa(p);
  if (!contrato || contrato->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  std::string reciboOrigem;
  if (InteiroS2210(*cat, "TIPOCAT") != kTipoCATInicial) {
    reciboOrigem = ReciboCATAnterior(*p.conexao, p.codigoEmpresa, InteiroS2210(*cat, "CODIGOFUNCCONTR"),
                                     cat->FieldByName("DATACAT").ComoData(), InteiroS2210(*cat, "NUMEROACIDENTE"),
                                     InteiroS2210(*cat, "SEQ"));
    if (reciboOrigem.empty()) FalharEvento(p, kMsgCATAnteriorNaoProcessada);
  }
  const TnData dtAcid = DataDoAcidente(p, *cat);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtCAT", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtCAT", p, *empregador, cfg, gerado);
  EscreverIdeVinculo(evento, p, *contrato);
  auto no = evento.Filho("cat");
  EscreverDadosCAT(no, p, *cat, dtAcid);
  EscreverLocal(no, p, *cat, *empregador, InteiroS2210(*contrato, "CATEGESOCIAL"), dtAcid);
  if (InteiroS2210(*cat, "PARTEATINGIDA") <= 0) FalharCampo(p, "FUNCCATSST", "PARTEATINGIDA", "não informado");
  no.Filho("parteAtingida")
      .Texto("codParteAting", NoveDigitos(InteiroS2210(*cat, "PARTEATINGIDA")))
      .Texto("lateralidade", std::to_string(InteiroS2210(*cat, "LATERALIDADE")));
  const char* agente = InteiroS2210(*cat, "TIPOACID") == kTipoAcidDoenca ? "AGENCAUSADORDOEN" : "AGENCAUSADORACID";
  if (InteiroS2210(*cat, agente) <= 0) FalharCampo(p, "FUNCCATSST", agente, "(agente causador) não informado");
  no.Filho("agenteCausador").Texto("codAgntCausador", NoveDigitos(InteiroS2210(*cat, agente)));
  EscreverAtestado(no, p, *cat);
  if (!reciboOrigem.empty()) no.Filho("catOrigem").Texto("nrRecCatOrig", reciboOrigem);
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS2210(kEventoCAT, EscreverS2210);
}  // namespace

}  // namespace bookkeeping
