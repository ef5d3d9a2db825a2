#include "nESocialCfg_U.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "nCatalogoEventos_U.h"
#include "nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/dictionary/nCatalogoCampo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

struct TnNomeLeiaute {
  TneSocialVersaoLeiaute versao;
  std::string_view nome;      // as shown
  std::string_view digitos;   // the name's digits, the way texts spell it without dots
};

constexpr std::array<TnNomeLeiaute, 13> kNomesLeiaute{{
    {TneSocialVersaoLeiaute::nvlNaoInformado, "Não Informado", ""},
    {TneSocialVersaoLeiaute::nvl02_01_00, "2.1", "020100"},
    {TneSocialVersaoLeiaute::nvl02_02_00, "2.2", "020200"},
    {TneSocialVersaoLeiaute::nvl02_03_00, "2.3", "020300"},
    {TneSocialVersaoLeiaute::nvl02_04_00, "2.4", "020400"},
    {TneSocialVersaoLeiaute::nvl02_04_01, "2.4.01", "020401"},
    {TneSocialVersaoLeiaute::nvl02_04_02, "2.4.02", "020402"},
    {TneSocialVersaoLeiaute::nvl02_05_00, "2.5", "020500"},
    {TneSocialVersaoLeiaute::nvlS01_00_00, "S-1.0", "010000"},
    {TneSocialVersaoLeiaute::nvlS01_00_00_NT_06_2022, "S-1.0 NT 06/2022", "010000062022"},
    {TneSocialVersaoLeiaute::nvlS01_01_00, "S-1.1", "010100"},
    {TneSocialVersaoLeiaute::nvlS01_02_00, "S-1.2", "010200"},
    {TneSocialVersaoLeiaute::nvlS01_03_00, "S-1.3", "010300"},
}};

// "S_01_03_00" -> "010300"; "2.5" -> "0205" padded to "020500"; "S-1.3" -> "010300".
// "1.0 NT 06/2022": the S-1.0 layout of technical note 06/2022, the only note with a layout of its own.
bool EhNotaTecnica0622(const std::vector<std::string>& partes) {
  return partes.size() >= 2 && partes[partes.size() - 2] == "06" && partes.back() == "2022";
}

std::string DigitosDoNome(std::string_view texto) {
  std::vector<std::string> partes;
  std::string atual;
  for (char c : texto) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      atual += c;
    } else if (!atual.empty()) {
      partes.push_back(atual);
      atual.clear();
    }
  }
  if (!atual.empty()) partes.push_back(atual);
  const bool nota = EhNotaTecnica0622(partes);
  if (nota) partes.resize(partes.size() - 2);
  std::string digitos;
  for (std::size_t i = 0; i < 3; ++i) {
    std::string p = i < partes.size() ? partes[i] : "0";
    if (p.size() < 2) p.insert(0, 2 - p.size(), '0');
    digitos += p;
  }
  if (partes.empty() || partes.size() > 3) return {};
  if (nota) return digitos == "010000" ? digitos + "062022" : std::string();
  return digitos;
}

std::string DigitosDaInscricaoCfg(std::string_view texto) {
  std::string d;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) d += c;
  return d;
}

TnCFGEmpresa LerLinhaCFG(const TnClientDataSet& ds) {
  auto inteiro = [&](const char* campo, int padrao) {
    const TnValor v = ds.FieldByName(campo).Valor();
    return v.EhNulo() ? padrao : v.ComoInteger();
  };
  auto texto = [&](const char* campo) { return ds.FieldByName(campo).Valor().ComoString(); };
  auto sim = [&](const char* campo) { return texto(campo) == "1" || IguaisSemCaixa(texto(campo), "S"); };
  TnCFGEmpresa c;
  c.codigoEmpresa = inteiro("CODIGOEMPRESA", 0);
  c.dataInicial = ds.FieldByName("DATAINICIAL").Valor().ComoData();
  c.tipoAmbiente = inteiro("TIPOAMBIENTE", kAmbienteProducaoRestrita);
  c.faseamento = inteiro("FASEAMENTO", 1);
  c.bloqueioESocial = inteiro("BLOQUEIOESOCIAL", kBloqueioLivre);
  c.gerouIniciais = sim("GEROUINICIAIS");
  c.gerouIniciaisReinf = sim("GEROUINICIAISREINF");
  c.classifTrib = inteiro("CLASSIFTRIB", 0);
  c.desoneraFolha = inteiro("DESNONERAFOLHA", 0);
  c.idTabRubr = texto("IDTABRUBR");
  c.tipoInsc = inteiro("TIPOINSC", 0);
  c.inscrFederal = DigitosDaInscricaoCfg(texto("INSCRFEDERAL"));
  c.utilizarOutorga = sim("UTILIZAROUTORGA");
  c.certificado = texto("CERTIFDIGITAL");
  if (const TnValor v = ds.FieldByName("CERTIFDIGITALVENC").Valor(); !v.EhNulo())
    c.vencimentoCertificado = v.ComoDataHora();
  try {
    c.versaoLeiauteESocial = LerVersaoLeiaute(texto("VERSAOLEIAUTEESOCIAL"));
  } catch (const EConvertError& e) {
    throw EDatabaseError("Configuração do eSocial da empresa " + std::to_string(c.codigoEmpresa) + ": " +
                         e.what());
  }
  c.versaoLeiauteReinf = texto("VERSAOLEIAUTEREINF");
  c.tamanhoMaxLoteKB = inteiro("TAMANHOMAXLOTE", 0);
  c.utilizaPPP = sim("UTILIZAPPP");
  if (const TnValor v = ds.FieldByName("DATACORTEESOCIAL").Valor(); !v.EhNulo()) c.dataCorte = v.ComoData();
  return c;
}

constexpr std::string_view kSqlCFGEmpresa =
    "SELECT CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, GEROUINICIAIS, GEROUINICIAISREINF, "
    "CLASSIFTRIB, "
    "DESNONERAFOLHA, IDTABRUBR, TIPOINSC, INSCRFEDERAL, UTILIZAROUTORGA, CERTIFDIGITAL, CERTIFDIGITALVENC, "
    "VERSAOLEIAUTEESOCIAL, VERSAOLEIAUTEREINF, TAMANHOMAXLOTE, UTILIZAPPP, "
    "DATACORTEESOCIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY DATAINICIAL";

constexpr std::string_view kSqlCFGPPPSST =
    "SELECT DATAINICIOPPPSST, UTILIZAPPPSST, POSSUIPCMSO FROM CFGPPPSST WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
    "ORDER BY DATAINICIOPPPSST";

constexpr std::string_view kSqlCFGServico =
    "SELECT ATIVO, TIPOEXECUCAO, NUMEROTHREADS, GRAVARLOGDETALHE FROM ESOCIALCFGSERVICO "
    "WHERE CODIGOESOCIALCFGSERVICO = 1";

constexpr std::string_view kSqlUsarMonitor = "SELECT USARMONITORTRANSMISSAOEVENTO FROM OPCAOSISTEMA";

}  // namespace

TneSocialVersaoLeiaute VersaoLeiauteDeValor(int valor) {
  for (const auto& n : kNomesLeiaute)
    if (EnumToValue(n.versao) == valor) return n.versao;
  throw EConvertError("Versão de leiaute do eSocial inválida: " + std::to_string(valor));
}

std::string NomeVersaoLeiaute(TneSocialVersaoLeiaute v) {
  for (const auto& n : kNomesLeiaute)
    if (n.versao == v) return std::string(n.nome);
  return "?";
}

TneSocialVersaoLeiaute LerVersaoLeiaute(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  if (t.empty()) return kVersaoLeiauteAtual;
  if (std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }) && t.size() <= 2)
    return VersaoLeiauteDeValor(std::stoi(t));
  const std::string digitos = DigitosDoNome(t);
  if (!digitos.empty())
    for (const auto& n : kNomesLeiaute)
      if (n.digitos == digitos) return n.versao;
  throw EConvertError("Versão de leiaute do eSocial inválida: \"" + t + "\"");
}

std::string TnCFGEmpresa::InscricaoEmpregador() const {
  return tipoInsc == 1 && inscrFederal.size() >= 8 ? inscrFederal.substr(0, 8) : inscrFederal;
}

// ---- TnESocial

TnContextoHost& TnESocial::Contexto() const {
  return contexto_ ? *contexto_ : TnContextoHost::Atual();
}

TnDMConexao& TnESocial::Conexao() const { return Contexto().Conexao(); }

const std::vector<TnCFGEmpresa>& TnESocial::LinhasEmpresa(int codigoEmpresa, bool recarregar) {
  auto it = empresas_.find(codigoEmpresa);
  if (it != empresas_.end() && !recarregar) return it->second;
  std::vector<TnCFGEmpresa> linhas;
  auto ds = ExecutarSQL(Conexao(), kSqlCFGEmpresa, {{"CODIGOEMPRESA", codigoEmpresa}});
  for (ds->First(); !ds->Eof(); ds->Next()) linhas.push_back(LerLinhaCFG(*ds));
  return empresas_[codigoEmpresa] = std::move(linhas);
}

bool TnESocial::TemCFGEmpresa(int codigoEmpresa) {
  return codigoEmpresa > 0 && !LinhasEmpresa(codigoEmpresa, false).empty();
}

std::optional<TnData> TnESocial::InicioConfiguracaoLeiaute(int codigoEmpresa, TneSocialVersaoLeiaute versao) {
  if (codigoEmpresa <= 0) return std::nullopt;
  const auto& linhas = LinhasEmpresa(codigoEmpresa, false);
  if (linhas.empty()) return std::nullopt;
  const TnData hoje = TnData::Hoje();
  std::size_t vigente = 0;
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (!(hoje < linhas[i].dataInicial)) vigente = i;
  auto atende = [&](std::size_t i) { return EnumToValue(linhas[i].versaoLeiauteESocial) >= EnumToValue(versao); };
  if (!atende(vigente)) return std::nullopt;
  while (vigente > 0 && atende(vigente - 1)) --vigente;
  return linhas[vigente].dataInicial;
}

const std::vector<TnCFGPPPSST>& TnESocial::LinhasPPPSST(int codigoEmpresa) {
  if (auto it = pppSST_.find(codigoEmpresa); it != pppSST_.end()) return it->second;
  std::vector<TnCFGPPPSST> linhas;
  // The table comes with the occupational-health registries: a database
  // without it has no PPP/SST row.
  if (ExisteCampoTabela(Conexao(), "CFGPPPSST", "UTILIZAPPPSST")) {
    auto ds = ExecutarSQL(Conexao(), kSqlCFGPPPSST, {{"CODIGOEMPRESA", codigoEmpresa}});
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnCFGPPPSST l;
      l.dataInicio = ds->FieldByName("DATAINICIOPPPSST").Valor().ComoData();
      const TnValor opcao = ds->FieldByName("UTILIZAPPPSST").Valor();
      l.utilizaPPPSST = opcao.EhNulo() ? kPPPSSTNaoUtiliza : std::stoi(opcao.ComoString());
      const TnValor pcmso = ds->FieldByName("POSSUIPCMSO").Valor();
      l.possuiPCMSO = !pcmso.EhNulo() && pcmso.ComoString() == "1";
      linhas.push_back(l);
    }
  }
  return pppSST_[codigoEmpresa] = std::move(linhas);
}

std::optional<TnCFGPPPSST> TnESocial::PegarCFGPPPSST(int codigoEmpresa, TnData data) {
  std::optional<TnCFGPPPSST> vigente;
  for (const auto& l : LinhasPPPSST(codigoEmpresa))
    if (!(data < l.dataInicio)) vigente = l;
  return vigente;
}

// The configurations handed out stay where they are (callers keep them):
// each is filled again by the next PegarCFGEmpresa of its date.
void TnESocial::AtualizarPPPSST(int codigoEmpresa) { pppSST_.erase(codigoEmpresa); }

const TnCFGEmpresa& TnESocial::PegarCFGEmpresa(int codigoEmpresa, std::optional<TnData> data, bool recarregar) {
  if (recarregar) AtualizarPPPSST(codigoEmpresa);
  const auto& linhas = LinhasEmpresa(codigoEmpresa, recarregar);
  if (linhas.empty())
    throw EDatabaseError("A empresa " + std::to_string(codigoEmpresa) +
                         " não possui configuração do eSocial (ESOCIALCFG). Revise a configuração eSocial da "
                         "empresa.");
  const TnData dia = data.value_or(TnData::Hoje());
  const TnCFGEmpresa* vigente = &linhas.front();
  for (const auto& l : linhas)
    if (!(dia < l.dataInicial)) vigente = &l;
  TnCFGEmpresa& comPPP = comPPPSST_[{codigoEmpresa, dia}];
  comPPP = *vigente;
  comPPP.pppSST = PegarCFGPPPSST(codigoEmpresa, dia);
  return comPPP;
}

const TnCFGServico& TnESocial::PegarCFGServico(bool recarregar) {
  if (servico_ && !recarregar) return *servico_;
  TnCFGServico cfg;
  auto ds = ExecutarSQL(Conexao(), kSqlCFGServico);
  if (!ds->IsEmpty()) {
    ds->First();
    auto inteiro = [&](const char* c, int padrao) {
      const TnValor v = ds->FieldByName(c).Valor();
      return v.EhNulo() ? padrao : std::stoi(v.ComoString());
    };
    cfg.ativo = inteiro("ATIVO", 0) == 1;
    cfg.tipoExecucao = inteiro("TIPOEXECUCAO", 0);
    cfg.numeroThreads = inteiro("NUMEROTHREADS", 1);
    cfg.gravarLogDetalhe = inteiro("GRAVARLOGDETALHE", 0) == 1;
  }
  return *(servico_ = cfg);
}

bool TnESocial::GetUsarMonitorTransmissaoEventos() {
  if (usarMonitor_) return *usarMonitor_;
  auto ds = ExecutarSQL(Conexao(), kSqlUsarMonitor);
  bool usar = false;
  if (!ds->IsEmpty()) {
    ds->First();
    const TnValor v = ds->FieldByName("USARMONITORTRANSMISSAOEVENTO").Valor();
    usar = !v.EhNulo() && v.ComoString() == "1";
  }
  return *(usarMonitor_ = usar);
}

void TnESocial::AtualizarEmpresas(int, int primeira, int ultima) {
  if (primeira == 0 && ultima == 0) {
    Recarregar();
    return;
  }
  for (auto it = empresas_.begin(); it != empresas_.end();)
    it = it->first >= primeira && it->first <= ultima ? empresas_.erase(it) : std::next(it);
  for (auto it = pppSST_.begin(); it != pppSST_.end();)
    it = it->first >= primeira && it->first <= ultima ? pppSST_.erase(it) : std::next(it);
}

void TnESocial::Recarregar() {
  empresas_.clear();
  pppSST_.clear();
  comPPPSST_.clear();
  servico_.reset();
  usarMonitor_.reset();
}

void TnESocial::RelacionarTabelaEvento(std::string_view tabela, std::string_view evento) {
  tabelasExtras_[EmMaiusculas(tabela)] = std::string(evento);
}

std::string TnESocial::EventoDaTabela(std::string_view tabela, int operacao) const {
  if (auto it = tabelasExtras_.find(EmMaiusculas(tabela)); it != tabelasExtras_.end()) return it->second;
  const TnEventoCatalogo* e = PegarEventoDaOperacao(tabela, operacao);
  return e ? std::string(e->codigo) : std::string();
}

TnESocial& eSocialRuv(TnContextoHost& contexto) {
  TnESocial& esocial = contexto.Servico<TnESocial>();
  esocial.DefinirContexto(&contexto);
  return esocial;
}

TnESocial& eSocialRuv() { return eSocialRuv(TnContextoHost::Atual()); }

// ---- TneSocialUtil

namespace TneSocialUtil {

namespace {
const TnCFGEmpresa* CFGSeHouver(int codigoEmpresa) {
  TnESocial& esocial = eSocialRuv();
  return esocial.TemCFGEmpresa(codigoEmpresa) ? &esocial.PegarCFGEmpresa(codigoEmpresa) : nullptr;
}
}  // namespace

bool ConferirVersaoLeiaute(int codigoEmpresa, TneSocialVersaoLeiaute versao) {
  const TnCFGEmpresa* cfg = CFGSeHouver(codigoEmpresa);
  return cfg && EnumToValue(cfg->versaoLeiauteESocial) >= EnumToValue(versao);
}

bool ConferirVersaoLeiaute(int codigoEmpresa, int versao) {
  return ConferirVersaoLeiaute(codigoEmpresa, VersaoLeiauteDeValor(versao));
}

bool EhLeiauteSimplicado01_00_00(int codigoEmpresa) {
  return ConferirVersaoLeiaute(codigoEmpresa, TneSocialVersaoLeiaute::nvlS01_00_00);
}

bool EhLeiauteSimplicado01_00_00_NT_06_2022(int codigoEmpresa) {
  return ConferirVersaoLeiaute(codigoEmpresa, TneSocialVersaoLeiaute::nvlS01_00_00_NT_06_2022);
}

bool EhLeiauteSimplicado01_01_00(int codigoEmpresa) {
  return ConferirVersaoLeiaute(codigoEmpresa, TneSocialVersaoLeiaute::nvlS01_01_00);
}

bool EhLeiauteSimplificado01_02_00(int codigoEmpresa) {
  return ConferirVersaoLeiaute(codigoEmpresa, TneSocialVersaoLeiaute::nvlS01_02_00);
}

bool ValidarLeiaute0102ComSentencaLeiaute0101(int codigoEmpresa, std::string_view, std::string_view, int) {
  return EhLeiauteSimplificado01_02_00(codigoEmpresa);
}

int IdadeObrigatoriaCPFDependente(int codigoEmpresa) {
  return ConferirVersaoLeiaute(codigoEmpresa, TneSocialVersaoLeiaute::nvlS01_03_00) ? 0 : 8;
}

int PegarStatusBloqueadaEsocial(int codigoEmpresa) {
  return eSocialRuv().PegarCFGEmpresa(codigoEmpresa).bloqueioESocial;
}

int PegarFaseamento(int codigoEmpresa) {
  const TnCFGEmpresa* cfg = CFGSeHouver(codigoEmpresa);
  return cfg ? cfg->faseamento : 0;
}

bool AtendeFaseamento(int codigoEmpresa, int fase) { return PegarFaseamento(codigoEmpresa) >= fase; }

bool EmpresaTemCFGeSocial(int codigoEmpresa) { return eSocialRuv().TemCFGEmpresa(codigoEmpresa); }

bool EnviaEventosSST(int codigoEmpresa, TnData data) {
  if (!EmpresaAtendeFaseamento(codigoEmpresa, data, kTipoEventoSST)) return false;
  const std::optional<TnCFGPPPSST> ppp = eSocialRuv().PegarCFGPPPSST(codigoEmpresa, data);
  return ppp && OpcaoPPPSSTEnviaSST(ppp->utilizaPPPSST);
}

bool UtilizaPPP(int codigoEmpresa) {
  const TnCFGEmpresa* cfg = CFGSeHouver(codigoEmpresa);
  return cfg && cfg->utilizaPPP;
}

}  // namespace TneSocialUtil

}  // namespace bookkeeping
