#include "nEscritoresTabelas_U.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr int kEstabMatriz = 1;

std::unique_ptr<TnClientDataSet> LerEstab(const TnPedidoEvento& p, int codigoEstab) {
  return p.conexao->Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL, INSCRCAEPF, CODIGOATIVFEDERAL FROM ESTAB "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", codigoEstab}});
}

bool RegistroInformatizado(const TnPedidoEvento& p) {
  auto ds = p.conexao->Abrir("SELECT REGISTROINFORMAT FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                             TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}});
  return !ds->IsEmpty() && ds->FieldByName("REGISTROINFORMAT").ComoString() == "1";
}

std::string MesAno(const TnData& d) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d-%02d", d.Ano(), d.Mes());
  return texto;
}

std::string DoisDigitos(int valor) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", valor);
  return texto;
}

const char* NomeOperacao(const TnPedidoEvento& p) {
  switch (p.operacao) {
    case kOperacaoInclusao: return "inclusao";
    case kOperacaoAlteracao: return "alteracao";
    case kOperacaoExclusao: return "exclusao";
  }
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": operação " +
                     std::to_string(p.operacao) + " não gera XML de evento de tabela.");
}

void EscreverIdeEvento(TnDocumentoXMLEvento::TnNo evento, const TnCFGEmpresa& cfg) {
  evento.Filho("ideEvento")
      .Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
}

void EscreverIdeEmpregador(TnDocumentoXMLEvento::TnNo evento, const TnEmpregador& e) {
  evento.Filho("ideEmpregador").Texto("tpInsc", std::to_string(e.tpInsc)).Texto("nrInsc", e.nrInsc);
}

void EscreverInfoCadastro(TnDocumentoXMLEvento::TnNo operacao, const TnPedidoEvento& p, const TnCFGEmpresa& cfg) {
  auto info = operacao.Filho("infoCadastro");
  // A missing tax classification leaves classTrib out: the layout names it.
  if (cfg.classifTrib != 0) info.Texto("classTrib", DoisDigitos(cfg.classifTrib));
  info.Texto("indDesFolha", std::to_string(cfg.desoneraFolha));
  info.Texto("indOptRegEletron", RegistroInformatizado(p) ? "1" : "0");
}

// ESTAB's inscription as the establishment's ideEstab: CNPJ 1, CAEPF 3, CNO 4.
std::pair<int, std::string> InscricaoEstabelecimento(const TnPedidoEvento& p, const TnClientDataSet& estab) {
  switch (estab.FieldByName("TIPOINSCR").ComoInteger()) {
    case 2: return {1, SoDigitos(estab.FieldByName("INSCRFEDERAL").ComoString())};
    case 3: return {4, SoDigitos(estab.FieldByName("INSCRFEDERAL").ComoString())};
    case 1: return {3, SoDigitos(estab.FieldByName("INSCRCAEPF").ComoString())};
  }
  FalharCampo(p, "ESTAB", "TIPOINSCR", "com tipo de inscrição desconhecido");
}

// The establishment's GPS parameters in force at a date (CFGESTABRUV names
// the GPS table); none when it names no table or the table has no row yet.
std::unique_ptr<TnClientDataSet> LerGPSEstab(const TnPedidoEvento& p, int codigoEstab, const TnData& data) {
  return p.conexao->Abrir(
      "SELECT G.PERCACRESCFAP, G.PERCRATCOMPROC, G.PERCFAPCOMPROC, G.CODIGOPROCESSOJUDADMRAT, "
      "G.CODIGOPROCESSOJUDADMFAP FROM CFGESTABRUV C JOIN GPS G ON G.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
      "G.CODIGOTABGPS = C.CODIGOTABGPS WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOESTAB = :CODIGOESTAB "
      "AND G.DATAINICIAL <= :DATA ORDER BY G.DATAINICIAL DESC",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", codigoEstab}, {"DATA", data}});
}

// procAdmJudRat / procAdmJudFap from the company's process registry: a
// judicial process number has the 20 digits of the national numbering, an
// administrative one 17 or 21 (16 for the FAP's own contest).
void EscreverProcesso(TnDocumentoXMLEvento::TnNo aliq, const char* grupo, const TnPedidoEvento& p, int processo) {
  auto ds = p.conexao->Abrir(
      "SELECT P.NUMEROPROC, S.CODIGOINDICSUSP FROM PROCESSOJUDADM P LEFT JOIN PROCESSOJUDADMINDICSUSP S ON "
      "S.CODIGOEMPRESA = P.CODIGOEMPRESA AND S.CODIGOPROCESSOJUDADM = P.CODIGOPROCESSOJUDADM "
      "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPROCESSOJUDADM = :PROCESSO ORDER BY S.CODIGOINDICSUSP",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"PROCESSO", processo}});
  if (ds->IsEmpty()) FalharCampo(p, "PROCESSOJUDADM", "CODIGOPROCESSOJUDADM", std::to_string(processo) + " não cadastrado");
  const std::string numero = SoDigitos(ds->FieldByName("NUMEROPROC").ComoString());
  // The suspension code is a number in the layout: "01" goes as 1.
  std::string suspensao = SoDigitos(ds->FieldByName("CODIGOINDICSUSP").ComoString());
  suspensao.erase(0, std::min(suspensao.find_first_not_of('0'), suspensao.size() - (suspensao.empty() ? 0 : 1)));
  if (suspensao.empty())
    FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "CODIGOINDICSUSP",
                "do processo " + std::to_string(processo) + " não informado");
  aliq.Filho(grupo)
      .Texto("tpProc", numero.size() == 20 ? "2" : "1")
      .Texto("nrProc", numero)
      .Texto("codSusp", suspensao);
}

std::string TextoFAP(const TnPedidoEvento& p, const TnDecimal& fap, const char* campo) {
  if (fap < TnDecimal::DeTexto("0.5") || fap > TnDecimal::DeTexto("2"))
    FalharCampo(p, "GPS", campo, "fora do intervalo do FAP (0,5000 a 2,0000)");
  return fap.Arredondar(4).ParaTexto();
}

// aliqGilrat only where the layout asks for it: a RAT or FAP set by a
// process in force (with the process), or the FAP of a building site (CNO).
void EscreverAliqGilrat(TnDocumentoXMLEvento::TnNo dados, const TnPedidoEvento& p, int codigoEstab, int tpInsc,
                        const TnData& iniValid) {
  // The GPS tables are the payroll library's: an installation without it has none.
  if (!TnDicionario::Instancia()->Tabela("GPS")) return;
  auto gps = LerGPSEstab(p, codigoEstab, iniValid);
  if (gps->IsEmpty()) return;
  const int processoRat = gps->FieldByName("CODIGOPROCESSOJUDADMRAT").ComoInteger();
  const int processoFap = gps->FieldByName("CODIGOPROCESSOJUDADMFAP").ComoInteger();
  const TnDecimal fapObra = gps->FieldByName("PERCACRESCFAP").ComoDecimal();
  const bool fapDaObra = tpInsc == 4 && fapObra != TnDecimal(0);
  if (processoRat == 0 && processoFap == 0 && !fapDaObra) return;
  auto aliq = dados.Filho("aliqGilrat");
  if (processoRat != 0) {
    const TnDecimal rat = gps->FieldByName("PERCRATCOMPROC").ComoDecimal();
    if (rat != TnDecimal(1) && rat != TnDecimal(2) && rat != TnDecimal(3))
      FalharCampo(p, "GPS", "PERCRATCOMPROC", "deve ser a alíquota RAT 1, 2 ou 3");
    aliq.Texto("aliqRat", std::to_string(rat.ParaInt64()));
  }
  if (processoFap != 0)
    aliq.Texto("fap", TextoFAP(p, gps->FieldByName("PERCFAPCOMPROC").ComoDecimal(), "PERCFAPCOMPROC"));
  else if (fapDaObra)
    aliq.Texto("fap", TextoFAP(p, fapObra, "PERCACRESCFAP"));
  if (processoRat != 0) EscreverProcesso(aliq, "procAdmJudRat", p, processoRat);
  if (processoFap != 0) EscreverProcesso(aliq, "procAdmJudFap", p, processoFap);
}

}  // namespace

void FalharCampo(const TnPedidoEvento& p, const std::string& tabela, const std::string& campo,
                              const std::string& motivo) {
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": campo " + tabela +
                     "." + campo + " " + motivo + ".");
}

// The configuration in force today, as the layer caches it per context.
const TnCFGEmpresa& LerConfiguracao(const TnPedidoEvento& p) {
  TnESocial& esocial = eSocialRuv(*p.contexto);
  if (!esocial.TemCFGEmpresa(p.codigoEmpresa))
    throw EnGeracaoXML("A empresa " + std::to_string(p.codigoEmpresa) +
                       " não tem configuração do eSocial (ESOCIALCFG) em vigor para o evento " + p.evento + ".");
  return esocial.PegarCFGEmpresa(p.codigoEmpresa);
}

// Who the employer is, from the head office.
std::optional<TnEmpregador> LerEmpregador(const TnPedidoEvento& p) {
  auto matriz = LerEstab(p, kEstabMatriz);
  if (matriz->IsEmpty()) return std::nullopt;
  TnEmpregador e;
  e.tpInsc = TipoInscricaoESocial(matriz->FieldByName("TIPOINSCR").ComoInteger());
  if (e.tpInsc != 1 && e.tpInsc != 2) FalharCampo(p, "ESTAB", "TIPOINSCR", "da matriz não é CNPJ nem CPF");
  e.nrInsc = InscricaoEmpregador(e.tpInsc, matriz->FieldByName("INSCRFEDERAL").ComoString());
  if (e.nrInsc.empty()) FalharCampo(p, "ESTAB", "INSCRFEDERAL", "da matriz não informado ou inválido");
  return e;
}

std::string SoDigitos(std::string_view texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

int TipoInscricaoESocial(int tipoInscricaoSuite) {
  switch (tipoInscricaoSuite) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
  }
  return 0;
}

std::string InscricaoEmpregador(int tipoInscricaoESocial, const std::string& inscricaoFederal) {
  const std::string numero = SoDigitos(inscricaoFederal);
  if (tipoInscricaoESocial == 1 && numero.size() == 14) return numero.substr(0, 8);
  if (tipoInscricaoESocial == 2 && numero.size() == 11) return numero;
  return {};
}

// What every event of the employer starts with: the event element with a
// new Id (kept in gerado), ideEvento and ideEmpregador.
std::string PeriodoApuracao(const TnData& compet, bool anual) {
  char texto[16];
  if (anual)
    std::snprintf(texto, sizeof texto, "%04d", compet.Ano());
  else
    std::snprintf(texto, sizeof texto, "%04d-%02d", compet.Ano(), compet.Mes());
  return texto;
}

TnDocumentoXMLEvento::TnNo IniciarEvento(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                         const TnEmpregador& empregador, const TnCFGEmpresa& cfg,
                                         TnEventoGerado& gerado) {
  gerado.idEvento = ProximoIdEvento(empregador.tpInsc, empregador.nrInsc);
  auto evento = doc.Raiz().Filho(elemento);
  evento.Atributo("Id", gerado.idEvento);
  EscreverIdeEvento(evento, cfg);
  EscreverIdeEmpregador(evento, empregador);
  return evento;
}

TnEventoGerado EscreverS1000(const TnPedidoEvento& p) {
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtInfoEmpregador", p.versaoLeiaute));
  auto evento = IniciarEvento(doc, "evtInfoEmpregador", *empregador, cfg, gerado);
  auto operacao = evento.Filho("infoEmpregador").Filho(NomeOperacao(p));
  operacao.Filho("idePeriodo").Texto("iniValid", MesAno(cfg.dataInicial));
  if (p.operacao != kOperacaoExclusao) EscreverInfoCadastro(operacao, p, cfg);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverS1005(const TnPedidoEvento& p) {
  const TnValor codigoEstab = p.Chave("CODIGOESTAB");
  if (codigoEstab.EhNulo())
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": estabelecimento (CODIGOESTAB) não informado.");
  auto estab = LerEstab(p, codigoEstab.ComoInteger());
  if (estab->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const auto [tpInsc, nrInsc] = InscricaoEstabelecimento(p, *estab);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTabEstab", p.versaoLeiaute));
  auto evento = IniciarEvento(doc, "evtTabEstab", *empregador, cfg, gerado);
  auto operacao = evento.Filho("infoEstab").Filho(NomeOperacao(p));
  operacao.Filho("ideEstab")
      .Texto("tpInsc", std::to_string(tpInsc))
      .TextoOpcional("nrInsc", nrInsc)
      .Texto("iniValid", MesAno(cfg.dataInicial));
  if (p.operacao != kOperacaoExclusao) {
    auto dados = operacao.Filho("dadosEstab");
    dados.TextoOpcional("cnaePrep", SoDigitos(estab->FieldByName("CODIGOATIVFEDERAL").ComoString()));
    EscreverAliqGilrat(dados, p, codigoEstab.ComoInteger(), tpInsc, cfg.dataInicial);
  }
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS1000("S-1000", EscreverS1000);
const TnRegistroEscritor kS1005("S-1005", EscreverS1005);
}  // namespace

}  // namespace bookkeeping
