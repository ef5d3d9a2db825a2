#include "nEscritorDesligamento_U.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "nRuvFieldExpressionsRescisao_U.h"
#include "platform/bookkeeping/nChavesTransacao_U.h"
#include "platform/bookkeeping/nDocumentoXMLEvento_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEscritorBase_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEscritoresTabelas_U.h"
#include "platform/bookkeeping/nEscritoresTrabalhador_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/bookkeeping/nVerbasRescisorias_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// Table 19 reasons that name the successor employer (sucessaoVinc), the
// domestic employer's transfer of ownership (transfTit) and the worker's new
// CPF (mudancaCPF).
constexpr int kMotivosSucessao[] = {11, 12, 13, 28, 29, 37, 43};
constexpr int kMotivoTransferenciaTitularidade = 34;
constexpr int kMotivoMudancaCPF = 36;
// The Table 19 reasons whose event the layout takes without the
// termination's pay (verbasResc).
constexpr int kMotivosSemVerbasResc[] = {11, 12, 13, 25, 28, 29, 30, 34, 36, 43, 44};
// The intermittent worker's category, whose termination lists the days worked (infoInterm).
constexpr int kCategIntermitente = 111;
// The longest day an intermittent worker may work: 23:59.
constexpr std::int64_t kMinutosMaximosDia = 23 * 60 + 59;

template <std::size_t N>
bool Entre(int valor, const int (&lista)[N]) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

std::string Aparado(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString()));
}

int Inteiro(const TnClientDataSet& ds, const char* campo) {
  return InteiroOuZero(ds.FieldByName(campo));
}

// The CNPJ's letters and digits (the alphanumeric CNPJ), the mask left out.
std::string SemMascara(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (std::isalnum(static_cast<unsigned char>(c)))
      r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// A key field of the request, else of the transaction's key row.
TnValor Chave(const TnPedidoEvento& p, const char* campo) {
  TnValor valor = p.Chave(campo);
  if (valor.EhNulo() && p.codigoTransacao != 0)
    valor = ValorChaveTransacao(*p.conexao, p.codigoEmpresa, p.codigoTransacao, p.evento, campo);
  return valor;
}

[[noreturn]] void Falhar(const TnPedidoEvento& p, const std::string& motivo) {
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": " + motivo + ".");
}

// An exclusion goes by the S-3000.
void ChecarOperacao(const TnPedidoEvento& p) {
  if (p.operacao == kOperacaoInclusao || p.operacao == kOperacaoAlteracao || p.operacao == kOperacaoRetificacao) return;
  Falhar(p, "operação " + std::to_string(p.operacao) + " não gera o XML do evento (a exclusão é o S-3000)");
}

// The termination row with its cause's dismissal reason; empty when gone.
std::unique_ptr<TnClientDataSet> LerRescisao(const TnPedidoEvento& p, int contrato, int complementar) {
  return p.conexao->Abrir(
      "SELECT R.*, C.CODIGOMOTIVODESLIG FROM RESCISAO R LEFT JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = R.CODIGOCAUSA "
      "WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
      "R.COMPLEMENTAR = :COMPLEMENTAR",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", contrato}, {"COMPLEMENTAR", complementar}});
}

// The contract's eSocial category: its own, else its contract type's.
int Categoria(const TnPedidoEvento& p, const TnClientDataSet& contrato) {
  const int propria = Inteiro(contrato, "CATEGESOCIAL");
  if (propria != 0) return propria;
  const TnValor doTipo = p.conexao
                             ->Abrir("SELECT CATEGESOCIAL FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :CODIGO",
                                     TnParametros{{"CODIGO", Inteiro(contrato, "CODIGOTIPOCONTR")}})
                             ->Fields(0)
                             .Valor();
  return doTipo.EhNulo() ? 0 : doTipo.ComoInteger();
}

std::string MotivoDesligamento(const TnPedidoEvento& p, const TnClientDataSet& resc) {
  const int motivo = Inteiro(resc, "CODIGOMOTIVODESLIG");
  if (motivo < 1 || motivo > 99)
    FalharCampo(p, "CAUSADEMISSAO", "CODIGOMOTIVODESLIG",
                "(motivo de desligamento do eSocial) da causa " + Aparado(resc, "CODIGOCAUSA") + " não informado");
  return (motivo < 10 ? "0" : "") + std::to_string(motivo);
}

// The notice: its date, never after the termination; the indemnified notice
// with the projected end of its days.
void EscreverAviso(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc, const TnData& dtDeslig) {
  const TnField& aviso = resc.FieldByName("DATAAVPREVIO");
  if (!aviso.EhNulo()) {
    if (aviso.ComoData() > dtDeslig)
      FalharCampo(p, "RESCISAO", "DATAAVPREVIO", aviso.ComoData().ParaTextoBR() + " posterior à data da rescisão");
    info.Texto("dtAvPrv", aviso.ComoData().ParaTextoISO());
  }
  const int indenizados = Inteiro(resc, "DIASAVINDEN");
  info.Texto("indPagtoAPI", indenizados > 0 ? "S" : "N");
  if (indenizados > 0) info.Texto("dtProjFimAPI", FimProjetadoAvisoIndenizado(dtDeslig, indenizados).ParaTextoISO());
}

// Alimony for the FGTS withholding: the CLT contract's only (REGIMETRAB 1).
void EscreverPensao(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc, const TnClientDataSet& contrato) {
  const int regime = contrato.FieldByName("REGIMETRAB").EhNulo() ? 1 : Inteiro(contrato, "REGIMETRAB");
  if (regime == 1) EscreverPensaoTermino(info, p, resc, PensaoSobreFGTS(p, resc));
}

void EscreverProcessoEPDV(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc, int motivo) {
  EscreverProcessoTrabalhistaTermino(info, p, resc);
  if (Aparado(resc, "INDPDV") == "1" && Entre(motivo, kMotivosDesligPDV)) info.Texto("indPDV", "S");
}

// The intermittent worker's days worked in the dismissal's month up to the
// dismissal, from the worked days of his intermittent receipts (one dia per
// day, the minutes of a day worked in two convocations summed); hrsTrab for
// the tax classification that asks it; a month without work is dia 0.
void EscreverIntermitente(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc, const TnData& dtDeslig) {
  auto dias = p.conexao->Abrir(
      "SELECT DIA, SUM(HRSTRAB) AS MINUTOS FROM DIATRABINTERMITENTEDET WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DIA >= :INICIO AND DIA <= :FIM GROUP BY DIA ORDER BY DIA",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                   {"CODIGOFUNCCONTR", Inteiro(resc, "CODIGOFUNCCONTR")},
                   {"INICIO", dtDeslig.InicioDoMes()},
                   {"FIM", dtDeslig}});
  if (dias->IsEmpty()) {
    info.Filho("infoInterm").Texto("dia", "0");
    return;
  }
  const bool comHoras = HorasTrabalhadasIntermitenteExigidas(p.codigoEmpresa);
  for (dias->First(); !dias->Eof(); dias->Next()) {
    const TnData dia = dias->FieldByName("DIA").ComoData();
    auto interm = info.Filho("infoInterm");
    interm.Texto("dia", std::to_string(dia.Dia()));
    if (!comHoras) continue;
    const TnField& minutos = dias->FieldByName("MINUTOS");
    if (minutos.EhNulo())
      FalharCampo(p, "DIATRABINTERMITENTEDET", "HRSTRAB",
                  "(horas trabalhadas) do dia " + dia.ParaTextoBR() + " não informado");
    if (minutos.ComoInt64() > kMinutosMaximosDia)
      FalharCampo(p, "DIATRABINTERMITENTEDET", "HRSTRAB",
                  "(horas trabalhadas) do dia " + dia.ParaTextoBR() + " acima de 23:59");
    interm.Texto("hrsTrab", HoraHHMM(static_cast<int>(minutos.ComoInt64())));
  }
}

void EscreverObservacao(TnNo info, const TnClientDataSet& resc) {
  const std::string observacao = Aparado(resc, "OBSERVACAO");
  if (!observacao.empty()) info.Filho("observacoes").Texto("observacao", observacao);
}

// The successor employer: TPINSCSUC keeps the suite's kinds (1 CPF, 2 CNPJ).
void EscreverSucessao(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc) {
  const int tipo = Inteiro(resc, "TPINSCSUC");
  if (tipo != 1 && tipo != 2)
    FalharCampo(p, "RESCISAO", "TPINSCSUC", "(inscrição do sucessor) não informado para o motivo de sucessão");
  const std::string inscricao =
      tipo == 2 ? SemMascara(Aparado(resc, "CNPJSUCESSOR")) : SoDigitos(Aparado(resc, "CNPJSUCESSOR"));
  if (inscricao.size() != (tipo == 2 ? 14u : 11u))
    FalharCampo(p, "RESCISAO", "CNPJSUCESSOR", "(inscrição do sucessor) não informado ou inválido");
  info.Filho("sucessaoVinc").Texto("tpInsc", tipo == 2 ? "1" : "2").Texto("nrInsc", inscricao);
}

void EscreverTransferenciaTitularidade(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc) {
  const std::string cpf = SoDigitos(Aparado(resc, "CPFSUBSTITUTO"));
  if (cpf.size() != 11) FalharCampo(p, "RESCISAO", "CPFSUBSTITUTO", "(CPF do novo titular) não informado ou inválido");
  const TnField& nascimento = resc.FieldByName("DATANASCSUBSTITUTO");
  if (nascimento.EhNulo())
    FalharCampo(p, "RESCISAO", "DATANASCSUBSTITUTO", "(nascimento do novo titular) não informado");
  info.Filho("transfTit").Texto("cpfSubstituto", cpf).Texto("dtNascto", nascimento.ComoData().ParaTextoISO());
}

// Paid after the termination: 1 quarantine, 2 a termination recognised by a
// court, 3 a servant's retirement, each with the last day paid.
void EscreverRemuneracaoAposDesligamento(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc,
                                         const TnData& dtDeslig) {
  const int indicativo = Inteiro(resc, "REMUNAPOSDESLIG");
  if (indicativo == 0) return;
  if (indicativo < 1 || indicativo > 3)
    FalharCampo(p, "RESCISAO", "REMUNAPOSDESLIG", std::to_string(indicativo) + " inválido");
  const TnField& fim = resc.FieldByName("DTFIMREMUN");
  if (fim.EhNulo() || fim.ComoData() <= dtDeslig)
    FalharCampo(p, "RESCISAO", "DTFIMREMUN",
                "(fim da remuneração após o desligamento) não informado ou não posterior à rescisão");
  info.Filho("remunAposDeslig")
      .Texto("indRemun", std::to_string(indicativo))
      .Texto("dtFimRemun", fim.ComoData().ParaTextoISO());
}

void EscreverConsignado(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc) {
  if (Aparado(resc, "EMPRESTIMOGARANTIAFGTS") != "1") return;
  const std::string instituicao = Aparado(resc, "MATRICULACONSIGNATARIAFGTS");
  if (instituicao.empty() || instituicao.size() > 5)
    FalharCampo(p, "RESCISAO", "MATRICULACONSIGNATARIAFGTS", "(instituição consignatária) não informado");
  const std::string contrato = Aparado(resc, "NUMEROCONTRATOEMPRESTIMOFGTS");
  if (contrato.empty() || SoDigitos(contrato).size() != contrato.size())
    FalharCampo(p, "RESCISAO", "NUMEROCONTRATOEMPRESTIMOFGTS",
                "(contrato do empréstimo consignado) não informado ou não numérico");
  info.Filho("consigFGTS").Texto("insConsig", instituicao).Texto("nrContr", contrato);
}

void EscreverInfoDeslig(TnNo evento, const TnPedidoEvento& p, const TnClientDataSet& resc,
                        const TnClientDataSet& contrato, const TnCFGEmpresa& cfg, int categoria) {
  const std::string mtvDeslig = MotivoDesligamento(p, resc);
  const int motivo = std::stoi(mtvDeslig);
  const TnData dtDeslig = resc.FieldByName("DATARESC").ComoData();
  auto info = evento.Filho("infoDeslig");
  info.Texto("mtvDeslig", mtvDeslig).Texto("dtDeslig", dtDeslig.ParaTextoISO());
  EscreverAviso(info, p, resc, dtDeslig);
  EscreverPensao(info, p, resc, contrato);
  EscreverProcessoEPDV(info, p, resc, motivo);
  if (categoria == kCategIntermitente) EscreverIntermitente(info, p, resc, dtDeslig);
  EscreverObservacao(info, resc);
  if (Entre(motivo, kMotivosSucessao)) EscreverSucessao(info, p, resc);
  if (motivo == kMotivoTransferenciaTitularidade) EscreverTransferenciaTitularidade(info, p, resc);
  if (motivo == kMotivoMudancaCPF)
    EscreverMudancaCPFTermino(info, p, Inteiro(resc, "CODIGOFUNCCONTR"), Aparado(contrato, "CPFFUNC"), mtvDeslig);
  if (!Entre(motivo, kMotivosSemVerbasResc) && !AntesDosEventosPeriodicos(p, cfg, dtDeslig))
    EscreverVerbasResc(info, p, LerDemonstrativosRescisao(p, Inteiro(resc, "CODIGOFUNCCONTR"), dtDeslig));
  EscreverRemuneracaoAposDesligamento(info, p, resc, dtDeslig);
  EscreverConsignado(info, p, resc);
}

}  // namespace

TnData FimProjetadoAvisoIndenizado(const TnData& dataResc, int diasIndenizados) {
  return dataResc.SomarDias(diasIndenizados);
}

TnEventoGerado EscreverS2299(const TnPedidoEvento& p) {
  ChecarOperacao(p);
  const TnValor contrato = Chave(p, "CODIGOFUNCCONTR"), complementar = Chave(p, "COMPLEMENTAR");
  if (contrato.EhNulo()) Falhar(p, "contrato (ESOCIALDADOSS2299.CODIGOFUNCCONTR) não informado");
  if (complementar.EhNulo()) Falhar(p, "sequência da rescisão (ESOCIALDADOSS2299.COMPLEMENTAR) não informada");
  auto resc = LerRescisao(p, contrato.ComoInteger(), complementar.ComoInteger());
  auto pessoa = LerContratoPessoa(p);
  if (resc->IsEmpty() || !pessoa || pessoa->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const int categoria = Categoria(p, *pessoa);
  if (EhCategoriaSemVinculo(categoria))
    FalharCampo(p, "FUNCCONTRATO", "CATEGESOCIAL",
                std::to_string(categoria) + " é de trabalhador sem vínculo de emprego (evento S-2399)");
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtDeslig", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtDeslig", p, *empregador, cfg, gerado);
  EscreverIdeVinculo(evento, p, *pessoa);
  EscreverInfoDeslig(evento, p, *resc, *pessoa, cfg, categoria);
  gerado.xml = doc.Serializar();
  return gerado;
}

}  // namespace corvane

namespace nEscritorDesligamento_U {
namespace {
void RegistrarEscritor() {
  bookkeeping::TnRegistroEscritoresEvento::Instancia().Registrar(corvane::kEventoDesligamento, corvane::EscreverS2299);
}
void RemoverEscritor() { bookkeeping::TnRegistroEscritoresEvento::Instancia().Remover(corvane::kEventoDesligamento); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarEscritor, .aoFinalizar = RemoverEscritor});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nEscritorDesligamento_U
