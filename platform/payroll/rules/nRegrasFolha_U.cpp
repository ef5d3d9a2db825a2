#include "nRegrasFolha_U.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

TnData DataOuZero(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

int DiasEntre(TnData de, TnData ate) { return ate.Dias() - de.Dias() + 1; }

// Whole days of a quantity that may carry a fraction (22.5 days take 23).
int DiasInteirosAcima(const TnDecimal& dias) {
  if (dias.Sinal() <= 0) return 0;
  return static_cast<int>(dias.Arredondar(0, TnArredondamento::Truncar).ParaInt64()) +
         (dias.Arredondar(0, TnArredondamento::Truncar) == dias ? 0 : 1);
}

bool EhDiaDeSemana(TnData d) { return d.DiaDaSemana() >= 2 && d.DiaDaSemana() <= 6; }

}  // namespace

// ---- counts and entitlement ----

namespace {

// Situation types (TIPOSIT) and the vacation-loss rule of a situation (PERDEFERIAS).
const std::set<int> kTiposMaternidade = {6, 14, 26, 37};
const std::set<int> kTiposFalta = {27, 99};
constexpr int kPerdeMaisSeisMeses = 1, kPerdeMaisTrintaDias = 2, kAcrescentaPeriodo = 3;

// The leave's last day: the end the row reports to eSocial, else the other
// end it has; an open leave runs to `limite`.
TnData FimDoAfastamento(const TnClientDataSet& ds, TnData limite) {
  TnData termino = DataOuZero(ds.Valor(1)), previsto = DataOuZero(ds.Valor(2));
  std::string enviar = ds.Valor(3).EhNulo() ? "1" : ds.Valor(3).ComoString();
  TnData fim = enviar == "2" ? (previsto.EhZero() ? termino : previsto) : (termino.EhZero() ? previsto : termino);
  return fim.EhZero() || fim > limite ? limite : fim;
}

int* ContagemDaSituacao(TnDiasAfastamento& dias, int tipo, int perdeSituacao, bool perdeLinha) {
  if (kTiposMaternidade.count(tipo)) return &dias.licencaMaternidade;
  if (kTiposFalta.count(tipo)) return perdeLinha ? &dias.faltas : nullptr;
  switch (perdeSituacao) {
    case kPerdeMaisSeisMeses: return &dias.afastamento;
    case kPerdeMaisTrintaDias: return &dias.licencaRemunerada;
    case kAcrescentaPeriodo: return &dias.servicoMilitar;
    default: return nullptr;
  }
}

}  // namespace

TnDiasAfastamento DiasAfastamento(int empresa, int contrato, TnData inicio, TnData fim, bool /*proporcionalDia*/,
                                  TnData dataDemissao) {
  TnDiasAfastamento dias;
  if (fim < inicio) return dias;
  TnData limite = !dataDemissao.EhZero() && dataDemissao < fim ? dataDemissao : fim;
  auto ds = Con().Abrir(
      "SELECT A.DATAAFAST, A.DATATERMINO, A.DATAPREVTERMINO, A.ENVIARDATATERMINOESOCIAL, A.PERDEFERIAS, "
      "S.TIPOSIT, S.PERDEFERIAS FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
      "WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST <= :FIM",
      {{"E", empresa}, {"C", contrato}, {"FIM", fim}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnData de = std::max(ds->Valor(0).ComoData(), inicio);
    TnData ate = std::min(FimDoAfastamento(*ds, limite), fim);
    if (ate < de) continue;
    int tipo = std::atoi(ds->Valor(5).ComoString().c_str());
    int* contagem = ContagemDaSituacao(dias, tipo, ds->Valor(6).EhNulo() ? 0 : ds->Valor(6).ComoInteger(),
                                       ds->Valor(4).ComoString() == "1");
    if (contagem) *contagem += DiasEntre(de, ate);
  }
  return dias;
}

TnDireitoFerias DiasDirFerias(int empresa, int contrato, int faltas, TnData /*inicioPeriodo*/) {
  auto tipo = Con().Abrir(
      "SELECT T.CODIGODIRFERIAS FROM FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
      "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  if (tipo->IsEmpty())
    throw EnRegraFolha("Contrato " + std::to_string(contrato) + " da empresa " + std::to_string(empresa) +
                       " não cadastrado");
  int tabela = tipo->Valor(0).EhNulo() ? 0 : tipo->Valor(0).ComoInteger();
  if (tabela <= 0) {  // a contract type that names no vacation table
    TnDireitoFerias semTabela;
    semTabela.semTabela = true;
    return semTabela;
  }
  auto cab = Con().Abrir("SELECT AVODIASFERIAS, MAXDIASDIREITO FROM DIREITOFERIAS WHERE CODIGODIRFERIAS = :D",
                         {{"D", tabela}});
  if (cab->IsEmpty()) throw EnRegraFolha("Direito de Férias " + std::to_string(tabela) + " não cadastrado");
  TnDireitoFerias direito{cab->Valor(0).ComoDecimal(), cab->Valor(1).ComoInteger(), 0};
  auto faixas = Con().Abrir(
      "SELECT DIASFALTAS, DIASDIREITO FROM DIRFERIASDET WHERE CODIGODIRFERIAS = :D ORDER BY DIASFALTAS",
      {{"D", tabela}});
  if (faixas->IsEmpty()) {
    direito.diasDireito = direito.base;
    return direito;
  }
  // Each row gives the days of right up to its number of absences.
  for (faixas->First(); !faixas->Eof(); faixas->Next())
    if (faltas <= faixas->Valor(0).ComoInteger()) {
      direito.diasDireito = faixas->Valor(1).ComoInteger();
      break;
    }
  return direito;
}

int DiasDireitoFeriasCLT(int faltas) {
  static constexpr std::pair<int, int> kEscala[] = {{5, 30}, {14, 24}, {23, 18}, {32, 12}};
  for (const auto& [ate, dias] : kEscala)
    if (faltas <= ate) return dias;
  return 0;
}

TnDecimal PegarDiasDireitoFerias(int diasDireito, int base, TnDecimal avos, TnDecimal diasPorAvo) {
  if (diasDireito <= 0 || base <= 0) return TnDecimal::DeUnidades(0, 2);
  TnDecimal dias = (avos * TnDecimal(diasDireito) * diasPorAvo).Dividir(TnDecimal(base), kEscalaCalculo);
  return ArredondarCentavos(std::min(dias, TnDecimal(diasDireito)));
}

TnData GetDataFinalAtual(TnData /*inicioPeriodo*/, TnData fimPeriodo, TnData inicioFerias) {
  if (inicioFerias.EhZero()) return fimPeriodo;
  TnData vespera = inicioFerias.SomarDias(-1);
  if (fimPeriodo.EhZero()) return vespera;
  return std::min(vespera, fimPeriodo);
}

namespace {

constexpr int kMaximoAvos = 12;

int AvosPorPeriodo(TnData inicio, TnData fim, int diasAvo, bool contarFracao) {
  int meses = 0;
  while (meses < kMaximoAvos && inicio.SomarMeses(meses + 1).SomarDias(-1) <= fim) ++meses;
  if (meses < kMaximoAvos && contarFracao && DiasEntre(inicio.SomarMeses(meses), fim) >= diasAvo) ++meses;
  return meses;
}

int AvosPorMesCivil(TnData inicio, TnData fim, int diasAvo, bool contarFracao) {
  int avos = 0;
  for (TnData mes = inicio.InicioDoMes(); mes <= fim && avos < kMaximoAvos; mes = mes.SomarMeses(1)) {
    int dias = DiasEntre(std::max(mes, inicio), std::min(mes.FimDoMes(), fim));
    bool inteiro = dias == DiasEntre(mes, mes.FimDoMes());
    if (inteiro || (contarFracao && dias >= diasAvo)) ++avos;
  }
  return avos;
}

}  // namespace

int CalcularAvosFerias(TnData inicio, TnData fim, int contrPerAquis, int diasAvoFerias, int /*empresa*/,
                       int /*contrato*/, bool proporcionalDia, int /*faltas*/, int diasServicoMilitar,
                       bool contarFracao, int /*reservado*/) {
  constexpr int kDiasAno = 365;
  TnData fimEfetivo = fim.SomarDias(-std::max(diasServicoMilitar, 0));
  if (inicio.EhZero() || fimEfetivo < inicio) return 0;
  if (proporcionalDia) return std::min(DiasEntre(inicio, fimEfetivo), kDiasAno);
  int diasAvo = diasAvoFerias > 0 ? diasAvoFerias : 15;
  return contrPerAquis == 1 ? AvosPorPeriodo(inicio, fimEfetivo, diasAvo, contarFracao)
                            : AvosPorMesCivil(inicio, fimEfetivo, diasAvo, contarFracao);
}

// ---- dates ----

TnData PegarDataAdmFunc(int empresa, int contrato) {
  auto ds = Con().Abrir("SELECT DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                        {{"E", empresa}, {"C", contrato}});
  return ds->IsEmpty() ? TnData() : DataOuZero(ds->Valor(0));
}

void ValidarDataIniEDataFinal(TnData inicial, TnData final) {
  if (inicial.EhZero() || final.EhZero() || final >= inicial) return;
  throw EnRegraFolha("A data final (" + final.ParaTextoBR() + ") não pode ser menor que a data inicial (" +
                     inicial.ParaTextoBR() + ").");
}

int PegarOpcaoDiaPgtoFerias() {
  return TnContextoHost::Atual().PegarValorExternalVar("gDiaPgtoFerias") == "1" ? 1 : 2;
}

int PegarCodigoEscala(int empresa, int contrato, TnData data) {
  auto ds = Con().Abrir(
      "SELECT CODIGOESCALA FROM FUNCESCALA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCESCALA",
                           .coluna = "DATAINICIAL",
                           .sub = "",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}),
      {{"E", empresa}, {"C", contrato}, {"D", data}});
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 0 : ds->Valor(0).ComoInteger();
}

namespace {

// Kinds of timetable (HORARIO.TIPOHORARIO).
constexpr int kHorarioNormal = 1, kHorarioFeriado = 3, kHorarioDSR = 5;

// Day (as a count) -> the kind of timetable (TIPOHORARIO) the contract's
// scale in force on `vigencia` gives it; days the scale does not list are absent.
std::map<std::int32_t, int> TiposDaEscala(int empresa, int contrato, TnData vigencia, TnData de, TnData ate) {
  std::map<std::int32_t, int> tipos;
  int escala = PegarCodigoEscala(empresa, contrato, vigencia);
  if (escala == 0) return tipos;
  auto ds = Con().Abrir(
      "SELECT D.DATA, H.TIPOHORARIO FROM ESCALADETALHE D JOIN HORARIO H ON H.CODIGOHORARIO = D.CODIGOHORARIO "
      "WHERE D.CODIGOESCALA = :S AND D.DATA BETWEEN :A AND :B",
      {{"S", escala}, {"A", de}, {"B", ate}});
  for (ds->First(); !ds->Eof(); ds->Next()) tipos[ds->Valor(0).ComoData().Dias()] = ds->Valor(1).ComoInteger();
  return tipos;
}

}  // namespace

TnData PegarProximaDataPelaEscala(int empresa, int contrato, TnData data, int direcao, int limiteDias,
                                  bool ignorarEscala) {
  if (data.EhZero() || ignorarEscala) return data;
  int passo = direcao < 0 ? -1 : 1;
  int limite = limiteDias > 0 ? limiteDias : 31;
  TnData outraPonta = data.SomarDias(passo * limite);
  // The scale in force at `data` decides the whole walk.
  auto tipos = TiposDaEscala(empresa, contrato, data, std::min(data, outraPonta), std::max(data, outraPonta));
  for (int i = 0; i <= limite; ++i) {
    TnData d = data.SomarDias(passo * i);
    auto it = tipos.find(d.Dias());
    if (it != tipos.end() ? it->second == kHorarioNormal : EhDiaDeSemana(d)) return d;
  }
  return data;
}

TnDiaEscala PegarDataPelaEscala(int empresa, int contrato, TnData data) {
  TnDiaEscala dia{data, kTipoHorarioNormal, false};
  if (data.EhZero()) return dia;
  auto tipos = TiposDaEscala(empresa, contrato, data, data, data);
  if (auto it = tipos.find(data.Dias()); it != tipos.end()) {
    dia.tipoHorario = it->second;
    dia.pelaEscala = true;
  } else if (data.DiaDaSemana() == 1) {
    dia.tipoHorario = kTipoHorarioDSR;
  } else if (data.DiaDaSemana() == 7) {
    dia.tipoHorario = kTipoHorarioFolga;
  }
  return dia;
}

// The end date counts the sold days; when they come at the end (the first
// sold day after the start) the worker is back after the last day enjoyed,
// before them.
TnData PegarDataRetornoFerias(int empresa, int contrato, TnData inicioFerias, TnData fimFerias, TnData dataAbono,
                              TnDecimal diasAbono, bool ignorarEscala) {
  if (fimFerias.EhZero()) return {};
  const bool abonoNoFim = diasAbono.Sinal() > 0 && !dataAbono.EhZero() && dataAbono > inicioFerias;
  const TnData ultimoDia = abonoNoFim ? fimFerias.SomarDias(-DiasInteirosAcima(diasAbono)) : fimFerias;
  return PegarProximaDataPelaEscala(empresa, contrato, ultimoDia.SomarDias(1), 1, 0, ignorarEscala);
}

TnJanelaFerias CalcularDataIniFinalFerias(int concessaoAbono, TnData inicio, TnDecimal diasFerias,
                                          TnDecimal diasAbono) {
  if (inicio.EhZero()) return {};
  TnData primeiro = concessaoAbono == kAbonoNoInicio ? inicio.SomarDias(DiasInteirosAcima(diasAbono)) : inicio;
  int dias = DiasInteirosAcima(diasFerias);
  return {primeiro, dias > 0 ? primeiro.SomarDias(dias - 1) : primeiro};
}

namespace {

bool DentroDasFerias(TnData d, int concessaoAbono, TnData inicio, TnData fim, int diasFerias, int diasAbono) {
  TnJanelaFerias janela =
      CalcularDataIniFinalFerias(concessaoAbono, inicio, TnDecimal(diasFerias), TnDecimal(diasAbono));
  TnData ultimo = fim.EhZero() ? janela.final : fim;
  return d >= janela.inicial && d <= ultimo;
}

}  // namespace

std::vector<TnData> PegarDatasDesconsiderarValido(int concessaoAbono, const std::vector<TnData>& datas,
                                                  TnData inicioFerias, TnData fimFerias, int diasFerias,
                                                  int diasAbono) {
  std::vector<TnData> validas;
  for (TnData d : datas)
    if (!d.EhZero() && DentroDasFerias(d, concessaoAbono, inicioFerias, fimFerias, diasFerias, diasAbono))
      validas.push_back(d);
  return validas;
}

std::string DataDesconsiderarEhValido(int concessaoAbono, const std::vector<TnData>& datas, TnData inicioFerias,
                                      TnData fimFerias, int diasFerias, int diasAbono) {
  std::string fora;
  for (TnData d : datas)
    if (!d.EhZero() && !DentroDasFerias(d, concessaoAbono, inicioFerias, fimFerias, diasFerias, diasAbono))
      fora += (fora.empty() ? "" : ", ") + d.ParaTextoBR();
  return fora;
}

int PegarDiasDesconsiderar(const std::vector<TnData>& datas, TnData dataReferencia) {
  std::set<std::int32_t> contadas;
  for (TnData d : datas)
    if (!d.EhZero() && (dataReferencia.EhZero() || d <= dataReferencia)) contadas.insert(d.Dias());
  return static_cast<int>(contadas.size());
}

int PegarConcessaodoAbono(int diasAbono) { return diasAbono > 0 ? kAbonoNoFim : kSemAbono; }

TnData CalcularDataVctoIRRF2006(int tipo, TnData dataBase, const std::set<std::int32_t>& feriados) {
  if (dataBase.EhZero()) return {};
  return DiaUtilAnterior(tipo == kVencimentoDecendio ? dataBase.SomarDias(10) : dataBase, feriados);
}

TnData DiaUtil(TnData data, const std::set<std::int32_t>& feriados, int passo) {
  while (!EhDiaDeSemana(data) || feriados.count(data.Dias())) data = data.SomarDias(passo);
  return data;
}

TnData DataInicioFGTSDigital() { return TnData::DeAnoMesDia(2024, 3, 1); }

TnData CalcularDataVencimentoFGTS(TnData competencia, const std::set<std::int32_t>& feriados) {
  if (competencia.EhZero()) return {};
  const TnData inicio = competencia.InicioDoMes();
  const int dia = inicio < DataInicioFGTSDigital() ? kDiaVencimentoFGTSAnterior : kDiaVencimentoFGTSDigital;
  const TnData seguinte = inicio.SomarMeses(1);
  return DiaUtilAnterior(TnData::DeAnoMesDia(seguinte.Ano(), seguinte.Mes(), dia), feriados);
}

TnData CalcularDataVencimentoFGTS(TnData competencia) {
  if (competencia.EhZero()) return {};
  const TnData seguinte = competencia.InicioDoMes().SomarMeses(1);
  auto ds = Con().Abrir(
      "SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :A AND :B",
      {{"T", payroll::kTabelaFeriadosNacionais}, {"A", seguinte}, {"B", seguinte.FimDoMes()}});
  std::set<std::int32_t> feriados;
  for (ds->First(); !ds->Eof(); ds->Next()) feriados.insert(ds->Valor(0).ComoData().Dias());
  return CalcularDataVencimentoFGTS(competencia, feriados);
}

TnData CalcularDataVctoIRRF2006(int empresa, int estab, int tipo, TnData dataBase, TnData /*dataPagamento*/) {
  if (dataBase.EhZero()) return {};
  // Looking back from the day the tax would fall due: a month is more than any run of holidays.
  TnData alvo = tipo == kVencimentoDecendio ? dataBase.SomarDias(10) : dataBase;
  auto ds = Con().Abrir(
      "SELECT F.DATAFERIADO FROM FERIADO F JOIN ESTAB E ON E.CODIGOTABFERIADO = F.CODIGOTABFERIADO "
      "WHERE E.CODIGOEMPRESA = :E AND E.CODIGOESTAB = :S AND F.DATAFERIADO BETWEEN :A AND :B",
      {{"E", empresa}, {"S", estab > 0 ? estab : 1}, {"A", alvo.SomarDias(-31)}, {"B", alvo}});
  std::set<std::int32_t> feriados;
  for (ds->First(); !ds->Eof(); ds->Next()) feriados.insert(ds->Valor(0).ComoData().Dias());
  return CalcularDataVctoIRRF2006(tipo, dataBase, feriados);
}

TnValor PegarCampoTabelaIRRF(std::string_view campo, TnData data) {
  const TnColunaDef* coluna = TnDicionario::Instancia()->PegarTabela("TABELAIRRF").Coluna(campo);
  if (!coluna) throw EnRegraFolha("Campo " + std::string(campo) + " não existe na Tabela IRRF");
  // The name comes from the dictionary, never from the caller's text.
  auto ds = Con().Abrir("SELECT " + coluna->nome + " FROM TABELAIRRF WHERE " +
                            CondicaoVigente({.tabela = "TABELAIRRF", .coluna = "DATAINICIAL", .sub = "", .data = ":D"}),
                        {{"D", data}});
  return ds->IsEmpty() ? TnValor() : ds->Valor(0);
}

TnInicioRescisao CalcularDataInicialRescisao(int empresa, int /*contrato*/, TnData dataRescisao,
                                              TnData dataAdmissao) {
  if (dataRescisao.EhZero()) return {};
  auto ds = Con().Abrir(
      "SELECT DATAINICIALFOLHA FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = 1 "
      "AND DATAINICIALFOLHA <= :D AND DATAFINALFOLHA >= :D ORDER BY DATAINICIALFOLHA DESC",
      {{"E", empresa}, {"D", dataRescisao}}, 1);
  TnData inicio = ds->IsEmpty() ? dataRescisao.InicioDoMes() : ds->Valor(0).ComoData();
  if (!dataAdmissao.EhZero() && dataAdmissao > inicio) return {dataAdmissao, true};
  return {inicio, false};
}

TnData TnCalculoDobroFerias::DataLimiteConcessao() const {
  return inicioPeriodoAquisitivo.SomarMeses(24).SomarDias(-1);
}

namespace {

// Days of [de, ate] after `limite`, the disregarded ones left out.
int DiasAposLimite(TnData de, TnData ate, TnData limite, const std::set<std::int32_t>& desconsiderar) {
  int dias = 0;
  for (TnData d = std::max(de, limite.SomarDias(1)); d <= ate; d = d.SomarDias(1))
    if (!desconsiderar.count(d.Dias())) ++dias;
  return dias;
}

}  // namespace

void TnCalculoDobroFerias::CalcularDiasDobroFeriasAbono() {
  diasDobroFerias_ = diasDobroAbono_ = 0;
  if (inicioPeriodoAquisitivo.EhZero() || inicioFerias.EhZero()) return;
  TnData limite = DataLimiteConcessao();
  TnData fim = fimFerias.EhZero() ? inicioFerias.SomarDias(diasFerias - 1) : fimFerias;
  diasDobroFerias_ = std::min(DiasAposLimite(inicioFerias, fim, limite, datasDesconsiderar), diasFerias);
  if (diasAbono <= 0) return;
  TnData abono = dataAbono.EhZero() ? fim.SomarDias(1) : dataAbono;
  diasDobroAbono_ = DiasAposLimite(abono, abono.SomarDias(diasAbono - 1), limite, {});
}

// ---- checks ----

namespace {

// The holidays of the establishment the worker is at on `de`.
std::set<std::int32_t> FeriadosDoLocal(int empresa, int contrato, TnData de, TnData ate) {
  auto ds = Con().Abrir(
      "SELECT F.DATAFERIADO FROM FUNCLOCAL L JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA "
      "AND E.CODIGOESTAB = L.CODIGOESTAB JOIN FERIADO F ON F.CODIGOTABFERIADO = E.CODIGOTABFERIADO "
      "WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCLOCAL",
                           .coluna = "DATATRANSF",
                           .linha = "L",
                           .sub = "",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":A"}) +
          " AND F.DATAFERIADO BETWEEN :A AND :B",
      {{"E", empresa}, {"C", contrato}, {"A", de}, {"B", ate}});
  std::set<std::int32_t> feriados;
  for (ds->First(); !ds->Eof(); ds->Next()) feriados.insert(ds->Valor(0).ComoData().Dias());
  return feriados;
}

}  // namespace

bool TnRuvUtilValidarDataInicialFerias::ValidarDataInicialFerias() {
  mensagem_.clear();
  if (inicioFerias.EhZero()) return true;
  TnData de = inicioFerias.SomarDias(1), ate = inicioFerias.SomarDias(2);
  auto tipos = TiposDaEscala(empresa, contrato, inicioFerias, de, ate);
  auto feriados = FeriadosDoLocal(empresa, contrato, de, ate);
  for (TnData d = de; d <= ate; d = d.SomarDias(1)) {
    auto it = tipos.find(d.Dias());
    bool repouso = it != tipos.end() ? (it->second == kHorarioDSR || it->second == kHorarioFeriado)
                                     : d.DiaDaSemana() == 1;
    if (repouso || feriados.count(d.Dias())) {
      mensagem_ = "As férias não podem começar em " + inicioFerias.ParaTextoBR() +
                  ": é um dos dois dias que antecedem o feriado ou repouso semanal de " + d.ParaTextoBR() + ".";
      return false;
    }
  }
  return true;
}

void TnRuvUtilValidaDiasFerias::ValidarQtdeDiasFerias() const {
  constexpr int kMinimoParte = 5, kMinimoParteMaior = 14;
  const TnDecimal pedidos = TnDecimal(diasFerias) + diasAbono;
  if (pedidos > saldo)
    throw EnRegraFolha("Os dias de férias e de abono (" + pedidos.ParaTextoBR() +
                       ") ultrapassam o saldo do período aquisitivo (" + saldo.ParaTextoBR() + ").");
  const TnDecimal tercoDireito = diasDireito.Dividir(TnDecimal(3), 2, TnArredondamento::Truncar);
  if (abonoJaPago + diasAbono > tercoDireito)
    throw EnRegraFolha("O abono pecuniário não pode ultrapassar um terço dos dias de direito (" +
                       tercoDireito.ParaTextoBR() + ").");
  if (diasFerias > 0 && diasFerias < kMinimoParte)
    throw EnRegraFolha("Nenhum período de férias pode ser inferior a 5 dias corridos.");
  // Without a part of 14 days so far (less than 14 paid), this part or what is
  // left must make one; a vacation taken whole in one part is always allowed.
  const TnDecimal resta = saldo - pedidos;
  const TnDecimal catorze(kMinimoParteMaior);
  const bool inteira = diasJaPagos.EhZero() && resta.Sinal() <= 0;
  if (diasFerias > 0 && diasFerias < kMinimoParteMaior && diasJaPagos < catorze && resta < catorze && !inteira)
    throw EnRegraFolha("Um dos períodos de férias deve ter no mínimo 14 dias corridos.");
}

bool EhEventoInativo(int empresa, int evento) {
  auto ds = Con().Abrir(
      "SELECT COUNT(*) FROM EVENTOEMP WHERE CODIGOEMPRESA = :E AND CODIGOEVENTO = :V "
      "AND IDETABRUBREXTERIOR = 'N' AND STATUS <> 1",
      {{"E", empresa}, {"V", evento}});
  return ds->Valor(0).ComoInt64() > 0;
}

bool TemAvisoPrevioFuncionarioAberto(int empresa, int contrato) {
  auto ds = Con().Abrir(
      "SELECT COUNT(*) FROM FUNCAVISOPREVIO A WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C "
      "AND NOT EXISTS (SELECT 1 FROM FUNCAVISOPREVIOCANC X WHERE X.CODIGOEMPRESA = A.CODIGOEMPRESA "
      "AND X.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND X.COMPLEMENTAR = A.COMPLEMENTAR AND X.SEQ = A.SEQ) "
      "AND NOT EXISTS (SELECT 1 FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = A.CODIGOEMPRESA "
      "AND F.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND F.DATADEM IS NOT NULL)",
      {{"E", empresa}, {"C", contrato}});
  return ds->Valor(0).ComoInt64() > 0;
}

// ---- debts ----

namespace {

// "CODIGOEMPRESA = :P0 AND ..." over the given fields, with their values.
std::string CondicaoDebito(const TnFiltroDebitoFolha& f, TnParametros& p) {
  std::string sql = "CODIGOEMPRESA = :EMPRESA";
  p.Adicionar("EMPRESA", f.empresa);
  auto campo = [&](const char* coluna, const auto& valor) {
    if (!valor) return;
    sql += std::string(" AND ") + coluna + " = :" + coluna;
    p.Adicionar(coluna, *valor);
  };
  campo("CODIGOFUNCCONTR", f.contrato);
  campo("CODIGOPERCALCULO", f.codigoPerCalculo);
  campo("SEQRECIBOFERIAS", f.seqReciboFerias);
  campo("COMPLEMENTAR", f.complementar);
  campo("RESILICAOSEQ", f.resilicaoSeq);
  campo("SEQVALE", f.seqVale);
  campo("TIPOMOVIMENTO", f.tipoMovimento);
  campo("DATAINICIALPERAQUIS", f.dataInicialPerAquis);
  campo("DATAINICIALFERIAS", f.dataInicialFerias);
  campo("DATAADTO", f.dataAdto);
  campo("DATAVALE", f.dataVale);
  return sql;
}

const char* const kDebitoAberto = "(SITUACAODEBITO IS NULL OR SITUACAODEBITO = 1) AND CODIGOPROTOCOLO IS NULL";

std::int64_t ContarBaixados(TnDMConexao& con, const std::string& condicao, const TnParametros& p) {
  return con.Abrir("SELECT COUNT(*) FROM DEBITOFOLHA WHERE " + condicao + " AND NOT (" + kDebitoAberto + ")", p)
      ->Valor(0)
      .ComoInt64();
}

}  // namespace

TnLimpezaDebito LimparDebitoFolha(const TnFiltroDebitoFolha& filtro) {
  if (filtro.empresa <= 0) throw EnRegraFolha("Empresa não informada para a limpeza dos débitos da folha");
  TnParametros p;
  std::string condicao = CondicaoDebito(filtro, p);
  TnDMConexao& con = Con();
  TnLimpezaDebito r;
  con.StartTransaction(1);
  try {
    r.baixados = ContarBaixados(con, condicao, p);
    r.removidos = con.Executar("DELETE FROM DEBITOFOLHA WHERE " + condicao + " AND " + kDebitoAberto, p);
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
  return r;
}

std::int64_t DebitosBaixadosReciboOuMes(int empresa, int contrato, TnData inicioFerias, TnData competencia) {
  TnFiltroDebitoFolha filtro;
  filtro.empresa = empresa;
  filtro.contrato = contrato;
  filtro.dataInicialFerias = inicioFerias;
  TnParametros p;
  std::int64_t baixados = ContarBaixados(Con(), CondicaoDebito(filtro, p), p);
  if (competencia.EhZero()) return baixados;
  // The month's own debts: those of the contract's normal periods of the competence.
  constexpr int kTipoCalcNormal = 1;
  return baixados + ContarBaixados(Con(),
                                   "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO IN (SELECT "
                                   "P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND "
                                   "P.COMPET = :COMPET AND P.CODIGOTIPOCALC = :TIPO)",
                                   {{"E", empresa}, {"C", contrato}, {"COMPET", competencia}, {"TIPO", kTipoCalcNormal}});
}

bool TemProtocoloOuReciboBaixado(int empresa, int contrato, TnData inicioFerias, TnData competencia) {
  return DebitosBaixadosReciboOuMes(empresa, contrato, inicioFerias, competencia) > 0;
}

}  // namespace payroll
