#include "nCatalogoEventos_U.h"

#include <stdexcept>

#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using enum TnTipoEvento;
constexpr TnEscrituracao kS = TnEscrituracao::eSocial;
constexpr TnEscrituracao kR = TnEscrituracao::EFDReinf;

// The government's order: the employer first, the tables before what uses
// them, the admission before what happens to the contract, the periodic
// events of a competence before its closing.
const std::vector<std::string_view> kDepoisEmpregador{"S-1000"};
const std::vector<std::string_view> kDepoisTabelas{"S-1000", "S-1005", "S-1020"};
const std::vector<std::string_view> kDepoisAdmissao{"S-2200"};
const std::vector<std::string_view> kDepoisTSV{"S-2300"};
const std::vector<std::string_view> kDepoisReinf{"R-1000"};

std::vector<TnEventoCatalogo> MontarCatalogo() {
  return {
      // ---- Table events.
      {"S-1000", "Informações do Empregador/Contribuinte/Órgão Público", kS, Tabela, "evtInfoEmpregador",
       {"EMPRESA", "ESOCIALCFG"}, {}, "ESOCIALDADOSS1000", {"CODIGOESTAB"}, {},
       {{"ESOCIALCFG", "CLASSIFTRIB"}, {"ESOCIALCFG", "DESNONERAFOLHA"}, {"ESOCIALCFG", "TIPOINSC"},
        {"ESOCIALCFG", "INSCRFEDERAL"}, {"EMPRESA", "NOMEEMPRESA"}},
       ""},
      {"S-1005", "Tabela de Estabelecimentos, Obras ou Unidades de Órgãos Públicos", kS, Tabela, "evtTabEstab",
       {"ESTAB"}, {}, "ESOCIALDADOSS1005", {"CODIGOESTAB", "CODIGOOUTEMP"}, kDepoisEmpregador,
       {{"ESTAB", "TIPOINSCR"}, {"ESTAB", "INSCRFEDERAL"}, {"ESTAB", "INSCRCAEPF"}, {"ESTAB", "CAEPF"},
        {"ESTAB", "CPFRESPCNO"}, {"ESTAB", "CODIGOATIVFEDERAL"}, {"ESTAB", "DATAINICIOATIV"},
        {"ESTAB", "DATAENCERATIV"}},
       ""},
      {"S-1010", "Tabela de Rubricas", kS, Tabela, "evtTabRubrica",
       {"EVENTO", "EVENTOHISTORICO", "SERVICOTERC", "SERVICOTERCEMPRESA"}, {}, "ESOCIALDADOSS1010",
       {"CODIGOEVENTO", "CODIGOSERVICO", "IDETABRUBREXTERIOR"}, kDepoisEmpregador,
       {{"EVENTOHISTORICO", "DESCREVENTO"}, {"EVENTOHISTORICO", "TIPOEVENTO"},
        {"EVENTOHISTORICO", "CODIGOEVENTOESOCIAL"}, {"EVENTOHISTORICO", "INCIDESOCIALCP"},
        {"EVENTOHISTORICO", "INCIDESOCIALIRRF"}, {"EVENTOHISTORICO", "INCIDESOCIALFGTS"},
        {"EVENTOHISTORICO", "INCIDESOCIALCONTRSIND"}, {"EVENTOHISTORICO", "CODINCPISPASEP"},
        {"EVENTOHISTORICO", "TETOREMUN"}},
       "Campos vigiados: os que compõem dadosRubrica no leiaute (natureza, tipo e incidências)."},
      {"S-1020", "Tabela de Lotações Tributárias", kS, Tabela, "evtTabLotacao", {"LOTACAO", "LOTACAOEMPRESA"}, {},
       "ESOCIALDADOSS1020", {"CODIGOLOTACAO"}, {"S-1000", "S-1005"},
       {{"LOTACAO", "DESCRLOTACAO"}, {"LOTACAO", "TIPOLOTACAO"}}, ""},
      {"S-1030", "Tabela de Cargos/Empregos Públicos", kS, Tabela, "", {"CARGO", "CARGOEMPRESA"}, {},
       "ESOCIALDADOSS1030", {"CODIGOCARGO"}, kDepoisEmpregador,
       {{"CARGO", "DESCRCARGO"}, {"CARGO", "CBO"}, {"CARGO", "CARGOPUBLICO"}, {"CARGO", "ACUMULACARGO"},
        {"CARGO", "CONTAGEMTEMPO"}, {"CARGO", "DEDICEXC"}},
       "Fora do leiaute simplificado (S-1.0 em diante): não há esquema S-1.3."},
      {"S-1035", "Tabela de Carreiras Públicas", kS, Tabela, "", {}, {}, "ESOCIALDADOSS1035", {"CODIGOCARREIRA"},
       kDepoisEmpregador, {}, "Fora do leiaute simplificado; a tabela de carreiras não está entre as do sistema."},
      {"S-1040", "Tabela de Funções/Cargos em Comissão", kS, Tabela, "", {"FUNCAO", "FUNCAOEMPRESA"}, {},
       "ESOCIALDADOSS1040", {"CODIGOFUNCAO"}, kDepoisEmpregador, {}, "Fora do leiaute simplificado."},
      {"S-1050", "Tabela de Horários/Turnos de Trabalho", kS, Tabela, "",
       {"HORARIO", "HORARIODETALHE", "HORARIOEMPRESA"}, {}, "ESOCIALDADOSS1050", {"CODIGOHORARIO"},
       kDepoisEmpregador,
       {{"HORARIO", "DESCRHORARIO"}, {"HORARIO", "TIPOHORARIO"}, {"HORARIO", "INTRAJORNADA"},
        {"HORARIO", "PERMITEFLEX"}, {"HORARIO", "TIPOINTERVAL"}},
       "Fora do leiaute simplificado."},
      {"S-1060", "Tabela de Ambientes de Trabalho", kS, Tabela, "", {"AMBIENTETRAB"}, {}, "ESOCIALDADOSS1060",
       {"CODIGOAMBIENTETRAB"}, kDepoisEmpregador, {}, "Fora do leiaute simplificado."},
      {"S-1070", "Tabela de Processos Administrativos/Judiciais", kS, Tabela, "evtTabProcesso", {"PROCESSOJUDADM"},
       {}, "ESOCIALDADOSS1070", {"CODIGOPROCESSOJUDADM"}, kDepoisEmpregador,
       {{"PROCESSOJUDADM", "NUMEROPROC"}, {"PROCESSOJUDADM", "MATPROC"}}, ""},
      {"S-1080", "Tabela de Operadores Portuários", kS, Tabela, "", {"OUTRAEMPRESA"}, {}, "ESOCIALDADOSS1080",
       {"CODIGOOUTEMP"}, kDepoisEmpregador, {}, "Fora do leiaute simplificado."},
      // ---- Periodic events.
      {"S-1200", "Remuneração de Trabalhador vinculado ao Regime Geral de Previd. Social", kS, Periodico,
       "evtRemun", {}, {}, "ESOCIALDADOSS1200", {"COMPET", "CPFFUNC", "INDAPURACAO"},
       {"S-1000", "S-1005", "S-1010", "S-1020", "S-2200", "S-2300"}, {}, ""},
      {"S-1202", "Remuneração de Servidor vinculado ao Regime Próprio de Previd. Social", kS, Periodico,
       "evtRmnRPPS", {}, {}, "ESOCIALDADOSS1202", {"COMPET", "CPFFUNC", "INDAPURACAO"},
       {"S-1000", "S-1005", "S-1010", "S-2200"}, {}, ""},
      {"S-1207", "Benefícios - Entes Públicos", kS, Periodico, "evtBenPrRP", {}, {}, "ESOCIALDADOSS1207",
       {"COMPET", "CPFFUNC", "INDAPURACAO"}, {"S-1000", "S-1010", "S-2410"}, {}, ""},
      {"S-1210", "Pagamentos de Rendimentos do Trabalho", kS, Periodico, "evtPgtos", {}, {}, "ESOCIALDADOSS1210",
       {"COMPET", "CPFFUNC"}, {"S-1200", "S-1202", "S-1207"}, {}, ""},
      {"S-1250", "Aquisição de Produção Rural", kS, Periodico, "", {}, {}, "ESOCIALDADOSS1250",
       {"COMPET", "CODIGOESTAB"}, kDepoisEmpregador, {}, "Sem esquema S-1.3: passou à EFD-Reinf (R-2055)."},
      {"S-1260", "Comercialização da Produção Rural Pessoa Física", kS, Periodico, "evtComProd", {}, {},
       "ESOCIALDADOSS1260", {"COMPET"}, {"S-1000", "S-1005"}, {}, ""},
      {"S-1270", "Contratação de Trabalhadores Avulsos Não Portuários", kS, Periodico, "evtContratAvNP", {}, {},
       "ESOCIALDADOSS1270", {"COMPET"}, {"S-1000", "S-1020"}, {}, ""},
      {"S-1280", "Informações Complementares aos Eventos Periódicos", kS, Periodico, "evtInfoComplPer", {}, {},
       "ESOCIALDADOSS1280", {"COMPET", "INDAPURACAO"}, kDepoisEmpregador, {}, ""},
      {"S-1295", "Solicitação de Totalização para Pagamento em Contingência", kS, Periodico, "", {}, {},
       "ESOCIALDADOSS1295", {"COMPET", "INDAPURACAO"}, kDepoisEmpregador, {}, "Sem esquema S-1.3."},
      {"S-1298", "Reabertura dos Eventos Periódicos", kS, Periodico, "evtReabreEvPer", {}, {}, "ESOCIALDADOSS1298",
       {"COMPET", "INDAPURACAO"}, {"S-1299"}, {}, ""},
      {"S-1299", "Fechamento dos Eventos Periódicos", kS, Periodico, "evtFechaEvPer", {}, {}, "ESOCIALDADOSS1299",
       {"COMPET", "INDAPURACAO"}, {"S-1200", "S-1202", "S-1207", "S-1210", "S-1260", "S-1270", "S-1280", "S-1300"},
       {}, ""},
      {"S-1300", "Contribuição Sindical Patronal", kS, Periodico, "", {}, {}, "ESOCIALDADOSS1300", {"COMPET"},
       kDepoisEmpregador, {}, "Sem esquema S-1.3."},
      // ---- Non-periodic events.
      {"S-2190", "Registro Preliminar de Trabalhador", kS, NaoPeriodico, "evtAdmPrelim", {"FUNCCONTRATOPRE"}, {},
       "ESOCIALDADOSS2190", {"CPFFUNC", "DATAADM", "MATRICULAESOCIAL", "CODIGOFUNCCONTR"}, kDepoisEmpregador, {},
       ""},
      {"S-2200", "Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador", kS, NaoPeriodico,
       "evtAdmissao", {"FUNCCONTRATO"}, {}, "ESOCIALDADOSS2200", {"CODIGOFUNCCONTR"}, kDepoisTabelas, {}, ""},
      {"S-2205", "Alteração de Dados Cadastrais do Trabalhador", kS, NaoPeriodico, "evtAltCadastral",
       {"FUNCPESSOA"}, {}, "ESOCIALDADOSS2205", {"CODIGOFUNCCONTR"}, kDepoisAdmissao, {}, ""},
      {"S-2206", "Alteração de Contrato de Trabalho/Relação Estatutária", kS, NaoPeriodico, "evtAltContratual",
       {"FUNCCONTRATO", "FUNCLOCAL"}, {2}, "ESOCIALDADOSS2206", {"CODIGOFUNCCONTR", "DATAINICIAL"},
       kDepoisAdmissao, {}, ""},
      {"S-2210", "Comunicação de Acidente de Trabalho", kS, NaoPeriodico, "evtCAT", {"FUNCCATSST"}, {},
       "ESOCIALDADOSS2210", {"CODIGOFUNCCONTR", "SEQ", "DATACAT", "NUMEROACIDENTE", "TIPOCAT"}, kDepoisAdmissao,
       {}, ""},
      {"S-2220", "Monitoramento da Saúde do Trabalhador", kS, NaoPeriodico, "evtMonit", {"FUNCEXAMEMED"}, {},
       "ESOCIALDADOSS2220", {"CODIGOFUNCCONTR", "CODIGOEXAMEMED", "DATAEXAME"}, kDepoisAdmissao, {}, ""},
      // The examination module hands the layer S-2221 for a toxicological examination.
      {"S-2221", "Exame Toxicológico do Motorista Profissional Empregado", kS, NaoPeriodico, "evtToxic",
       {"FUNCEXAMEMED"}, {},
       "ESOCIALDADOSS2221", {"CODIGOFUNCCONTR", "CODIGOEXAMEMED", "DATAEXAME"}, kDepoisAdmissao, {}, ""},
      {"S-2230", "Afastamento Temporário", kS, NaoPeriodico, "evtAfastTemp", {"AFASTAMENTO"}, {},
       "ESOCIALDADOSS2230", {"CODIGOFUNCCONTR", "DATAAFAST", "SEQ"}, kDepoisAdmissao, {}, ""},
      {"S-2231", "Cessão/Exercício em Outro Órgão", kS, NaoPeriodico, "evtCessao", {}, {}, "", {}, kDepoisAdmissao,
       {}, "Sem tabela de chaves própria: as chaves vão para ESOCIALDADOS."},
      {"S-2240", "Condições Ambientais do Trabalho - Agentes Nocivos", kS, NaoPeriodico, "evtExpRisco",
       {"LAUDOMEDICOSSTFUNC", "FATORRISCO"}, {}, "ESOCIALDADOSS2240",
       {"CODIGOESTAB", "CODIGOFUNCCONTR", "CODIGOCARGO", "CODIGOAMBIENTETRAB", "DATALAUDO", "DATAINICIOCONDICAO",
        "CLASSIFORGAN"},
       kDepoisAdmissao, {}, ""},
      {"S-2250", "Aviso Prévio", kS, NaoPeriodico, "", {"FUNCAVISOPREVIO"}, {}, "ESOCIALDADOSS2250",
       {"CODIGOFUNCCONTR", "SEQ", "COMPLEMENTAR"}, kDepoisAdmissao, {},
       "Não gerado a partir do leiaute simplificado (S-1.0)."},
      {"S-2260", "Convocação para Trabalho Intermitente", kS, NaoPeriodico, "", {"FUNCCONTRINTERMITENTE"}, {},
       "ESOCIALDADOSS2260", {"CODIGOFUNCCONTR", "CODIGOCONVOCACAO"}, kDepoisAdmissao, {},
       "Não gerado a partir do leiaute simplificado (S-1.0)."},
      {"S-2298", "Reintegração/Outros Provimentos", kS, NaoPeriodico, "evtReintegr", {"FUNCCONTRREINTEGRACAO"}, {},
       "ESOCIALDADOSS2298", {"CODIGOFUNCCONTR"}, {"S-2299"}, {}, ""},
      {"S-2299", "Desligamento", kS, NaoPeriodico, "evtDeslig", {"RESCISAO"}, {}, "ESOCIALDADOSS2299",
       {"CODIGOFUNCCONTR", "COMPLEMENTAR"}, kDepoisAdmissao,
       {{"RESCISAO", "DATARESC"}, {"RESCISAO", "CODIGOMOTDEM"}, {"RESCISAO", "DATAAVPREVIO"}},
       "Campos vigiados: a data, o motivo e o aviso prévio do desligamento (dtDeslig, mtvDeslig, dtAvPrv)."},
      {"S-2300", "Trabalhador Sem Vínculo de Emprego/Estatutário - Início", kS, NaoPeriodico, "evtTSVInicio", {},
       {}, "ESOCIALDADOSS2300", {"CODIGOFUNCCONTR"}, kDepoisTabelas, {}, ""},
      {"S-2306", "Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual", kS, NaoPeriodico,
       "evtTSVAltContr", {}, {}, "ESOCIALDADOSS2306", {"CODIGOFUNCCONTR"}, kDepoisTSV, {}, ""},
      {"S-2399", "Trabalhador Sem Vínculo de Emprego/Estatutário - Término", kS, NaoPeriodico, "evtTSVTermino", {},
       {}, "ESOCIALDADOSS2399", {"CODIGOFUNCCONTR", "COMPLEMENTAR"}, kDepoisTSV, {}, ""},
      {"S-2400", "Cadastro de Beneficiário - Entes Públicos - Início", kS, NaoPeriodico, "evtCdBenefIn", {}, {}, "",
       {}, kDepoisEmpregador, {}, "Sem tabela de chaves própria."},
      {"S-2405", "Cadastro de Beneficiário - Entes Públicos - Alteração", kS, NaoPeriodico, "evtCdBenefAlt", {}, {},
       "", {}, {"S-2400"}, {}, "Sem tabela de chaves própria."},
      {"S-2410", "Cadastro de Benefício - Entes Públicos - Início", kS, NaoPeriodico, "evtCdBenIn", {}, {}, "", {},
       {"S-2400"}, {}, "Sem tabela de chaves própria."},
      {"S-2416", "Cadastro de Benefício - Entes Públicos - Alteração", kS, NaoPeriodico, "evtCdBenAlt", {}, {}, "",
       {}, {"S-2410"}, {}, "Sem tabela de chaves própria."},
      {"S-2418", "Reativação de Benefício - Entes Públicos", kS, NaoPeriodico, "evtReativBen", {}, {}, "", {},
       {"S-2420"}, {}, "Sem tabela de chaves própria."},
      {"S-2420", "Cadastro de Benefício - Entes Públicos - Término", kS, NaoPeriodico, "evtCdBenTerm", {}, {}, "",
       {}, {"S-2410"}, {}, "Sem tabela de chaves própria."},
      {"S-2500", "Processo Trabalhista", kS, NaoPeriodico, "evtProcTrab", {"ESOCIALPROCTRAB"}, {},
       "ESOCIALDADOSS2500", {"NRPROCTRAB", "CPFTRAB", "IDESEQTRAB"}, kDepoisEmpregador, {}, ""},
      {"S-2501", "Informações de Tributos Decorrentes de Processo Trabalhista", kS, NaoPeriodico, "evtContProc",
       {"FUNCPROCESSOTRABTRIB"}, {}, "ESOCIALDADOSS2501", {"NRPROCTRAB", "IDESEQTRAB", "DATAPGTO"}, {"S-2500"}, {}, ""},
      {"S-2555", "Solicitação de Consolidação das Informações de Tributos Decorrentes de Processo Trabalhista", kS,
       NaoPeriodico, "evtConsolidContProc", {}, {}, "", {}, {"S-2501"}, {}, "Sem tabela de chaves própria."},
      // ---- Exclusions.
      {"S-3000", "Exclusão de Eventos", kS, Exclusao, "evtExclusao", {}, {}, "ESOCIALDADOSS3000",
       {"CODIGOESOCIALTRANSACAOEXC"}, {}, {}, ""},
      {"S-3500", "Exclusão de Eventos - Processo Trabalhista", kS, Exclusao, "evtExcProcTrab", {}, {},
       "ESOCIALDADOSS3500", {"CODIGOESOCIALTRANSACAOEXC"}, {}, {}, ""},
      // ---- EFD-Reinf. The periodic events are recorded on the pseudo-tables
      // "AGENDAR" + number that their generators name.
      {"R-1000", "Informações do Contribuinte", kR, Tabela, "evtInfoContri", {}, {}, "", {"CODIGOESTAB"}, {}, {},
       "Gravado pela carga inicial (tabela ESTAB, chave EVENTOS_INICIAIS) com o evento informado."},
      {"R-1050", "Tabela de Entidades Ligadas", kR, Tabela, "evtTabLig", {}, {}, "", {}, kDepoisReinf, {},
       "Sem tabela de chaves própria."},
      {"R-1070", "Tabela de Processos Administrativos/Judiciais", kR, Tabela, "evtTabProcesso", {}, {}, "",
       {"CODIGOPROCESSOJUDADM"}, kDepoisReinf, {}, "Sem tabela de chaves própria."},
      {"R-2010", "Retenção Contribuição Previdenciária - Serviços Tomados", kR, Periodico, "evtServTom",
       {"AGENDAR2010"}, {}, "ESOCIALDADOSR2010", {"CODIGOOUTEMP", "COMPETENCIA", "CODIGOESTAB"}, kDepoisReinf, {},
       ""},
      {"R-2020", "Retenção Contribuição Previdenciária - Serviços Prestados", kR, Periodico, "evtServPrest",
       {"AGENDAR2020"}, {}, "ESOCIALDADOSR2020", {"CODIGOESTAB", "COMPETENCIA", "CODIGOOUTEMP"}, kDepoisReinf, {},
       ""},
      {"R-2030", "Recursos Recebidos por Associação Desportiva", kR, Periodico, "evtAssocDespRec", {"AGENDAR2030"},
       {}, "ESOCIALDADOSR2030", {"CODIGOESTAB", "COMPETENCIA", "CODIGOOUTEMP"}, kDepoisReinf, {}, ""},
      {"R-2040", "Recursos Repassados para Associação Desportiva", kR, Periodico, "evtAssocDespRep", {"AGENDAR2040"},
       {}, "ESOCIALDADOSR2040", {"COMPETENCIA", "CODIGOESTAB"}, kDepoisReinf, {}, ""},
      {"R-2050", "Comercialização da Produção por Produtor Rural PJ/Agroindústria", kR, Periodico, "evtComProd",
       {"AGENDAR2050"}, {}, "ESOCIALDADOSR2050", {"COMPETENCIA", "CODIGOESTAB"}, kDepoisReinf, {}, ""},
      {"R-2055", "Aquisição de Produção Rural", kR, Periodico, "evtAqProd", {"AGENDAR2055"}, {}, "ESOCIALDADOSR2055",
       {"INSCRFEDERAL", "COMPETENCIA", "CODIGOESTAB"}, kDepoisReinf, {}, ""},
      {"R-2060", "Contribuição Previdenciária sobre a Receita Bruta - CPRB", kR, Periodico, "evtCPRB",
       {"AGENDAR2060"}, {}, "ESOCIALDADOSR2060", {"COMPETENCIA", "CODIGOESTAB", "CODIGOOBRA"}, kDepoisReinf, {}, ""},
      {"R-2098", "Reabertura dos Eventos Periódicos", kR, Periodico, "evtReabreEvPer", {"AGENDAR2098"}, {},
       "ESOCIALDADOSR2098", {"COMPETENCIA"}, {"R-2099"}, {}, ""},
      {"R-2099", "Fechamento dos Eventos Periódicos", kR, Periodico, "evtFechaEvPer", {"AGENDAR2099"}, {},
       "ESOCIALDADOSR2099", {"COMPETENCIA"},
       {"R-2010", "R-2020", "R-2030", "R-2040", "R-2050", "R-2055", "R-2060"}, {}, ""},
      {"R-3010", "Receita de Espetáculo Desportivo", kR, NaoPeriodico, "evtEspDesportivo", {}, {}, "", {},
       kDepoisReinf, {}, "Sem tabela de chaves própria."},
      {"R-4010", "Pagamentos/créditos a beneficiário pessoa física", kR, Periodico, "evtRetPF", {"AGENDAR4010"}, {},
       "ESOCIALDADOSR4010", {"CODIGOESTAB", "COMPETENCIA", "INSCRFEDERAL"}, kDepoisReinf, {}, ""},
      {"R-4020", "Pagamentos/créditos a beneficiário pessoa jurídica", kR, Periodico, "evtRetPJ", {"AGENDAR4020"},
       {}, "ESOCIALDADOSR4020", {"CODIGOESTAB", "COMPETENCIA", "INSCRFEDERAL"}, kDepoisReinf, {}, ""},
      {"R-4040", "Pagamentos/créditos a beneficiários não identificados", kR, Periodico, "evtBenefNId",
       {"AGENDAR4040"}, {}, "ESOCIALDADOSR4040", {"CODIGOESTAB", "COMPETENCIA"}, kDepoisReinf, {}, ""},
      {"R-4080", "Retenção no recebimento", kR, Periodico, "evtRetRec", {"AGENDAR4080"}, {}, "ESOCIALDADOSR4080",
       {"CODIGOESTAB", "COMPETENCIA", "INSCRFEDERAL"}, kDepoisReinf, {}, ""},
      {"R-4099", "Fechamento/reabertura dos eventos da série R-4000", kR, Periodico, "evtFech", {"AGENDAR4099"}, {},
       "ESOCIALDADOSR4099", {"COMPETENCIA", "INDICATIVOEVENTO"}, {"R-4010", "R-4020", "R-4040", "R-4080"}, {}, ""},
      {"R-9000", "Exclusão de Eventos", kR, Exclusao, "evtExclusao", {"AGENDA9000"}, {}, "",
       {"CODIGOESOCIALTRANSACAOEVENTO", "EVENTO", "COMPET"}, {}, {},
       "Sem tabela de chaves própria: a transação excluída vai para ESOCIALDADOS."},
      {"R-9001", "Informações de bases e tributos consolidadas por evento", kR, Totalizador, "evtTotal", {}, {}, "",
       {}, {}, {}, "Retorno do governo: nunca gravado como transação a enviar."},
      {"R-9005", "Bases e tributos - retenções na fonte", kR, Totalizador, "evtRet", {}, {}, "", {}, {}, {},
       "Retorno do governo: nunca gravado como transação a enviar."},
      {"R-9011", "Consolidação de bases e tributos", kR, Totalizador, "evtTotalContrib", {}, {}, "", {}, {}, {},
       "Retorno do governo: nunca gravado como transação a enviar."},
      {"R-9015", "Consolidação das retenções na fonte", kR, Totalizador, "evtRetCons", {}, {}, "", {}, {}, {},
       "Retorno do governo: nunca gravado como transação a enviar."},
  };
}

}  // namespace

bool TnEventoCatalogo::Vigia(std::string_view tabela, std::string_view campo) const {
  for (const auto& c : camposVerificaAlteracao)
    if (IguaisSemCaixa(c.tabela, tabela) && IguaisSemCaixa(c.campo, campo)) return true;
  return false;
}

const std::vector<TnEventoCatalogo>& CatalogoEventos() {
  static const std::vector<TnEventoCatalogo> catalogo = MontarCatalogo();
  return catalogo;
}

const TnEventoCatalogo* PegarEventoCatalogo(std::string_view codigo) {
  for (const auto& e : CatalogoEventos())
    if (IguaisSemCaixa(e.codigo, codigo)) return &e;
  return nullptr;
}

const TnEventoCatalogo& EventoCatalogo(std::string_view codigo) {
  if (const auto* e = PegarEventoCatalogo(codigo)) return *e;
  throw std::invalid_argument("Evento " + std::string(codigo) + " desconhecido");
}

std::vector<const TnEventoCatalogo*> PegarEventosPorTabela(std::string_view tabela) {
  std::vector<const TnEventoCatalogo*> eventos;
  for (const auto& e : CatalogoEventos())
    for (const auto t : e.tabelas)
      if (IguaisSemCaixa(t, tabela)) {
        eventos.push_back(&e);
        break;
      }
  return eventos;
}

const TnEventoCatalogo* PegarEventoDaOperacao(std::string_view tabela, int operacao) {
  const TnEventoCatalogo* qualquer = nullptr;
  for (const auto* e : PegarEventosPorTabela(tabela)) {
    if (e->operacoes.empty()) {
      if (!qualquer) qualquer = e;
      continue;
    }
    for (int op : e->operacoes)
      if (op == operacao) return e;
  }
  return qualquer;
}

bool EhEventoLote(std::string_view evento) {
  return IguaisSemCaixa(evento, kEventoLoteESocial) || IguaisSemCaixa(evento, kEventoLoteReinf);
}

std::string ConverterListaEmStr(const std::vector<std::string_view>& codigos) {
  std::string texto;
  for (const auto c : codigos) {
    if (!texto.empty()) texto += ';';
    texto += c;
  }
  return texto;
}

}  // namespace bookkeeping
