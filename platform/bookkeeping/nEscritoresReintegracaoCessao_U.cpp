/*
 * Builds the XML of an employee's reinstatement (evtReintegr) and of the loan of an employee to
 * another company (evtCessao). Both writers check the operation and the key, read the row the
 * event is about, then the contract and the employer, and only after that open the document. When
 * one of those rows is missing they return an empty event, while a value that breaks a rule fails
 * through FalharCampo or FalharEvento. The reinstatement is measured against the dismissal it
 * reverts; the loan looks at other processed transactions to tell whether its start or its end
 * goes out.
 */
#include "nEscritoresReintegracaoCessao_U.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "nChavesTransacao_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritorBase_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// Kinds 1 and 2 bring one more field, nrProcJud and nrLeiAnistia; the other kinds go with the two
// dates alone.
constexpr int kReintegracaoPorDecisaoJudicial = 1;
constexpr int kReintegracaoPorAnistia = 2;
// The error text in EscreverS2231 spells out this 14, so the two have to change together.
constexpr int kMotivoAfastamentoCessao = 14;
// How far ahead of today the layout takes the return to work.
constexpr int kDiasRetornoFuturo = 30;

// The date of the contract's normal termination: in RESCISAO, else parked in
// RESCISAOREINT by the standing reinstatement; none when neither has it.
std::optional<TnData> DataDoDesligamento(const TnPedidoEvento& p, int contrato) {
  // RESCISAO has to come first, as its date wins over the parked copy. In each table only the row
  // with the lowest COMPLEMENTAR is looked at: if its DATARESC is null, the search moves on to the
  // next table, not to the next row. The table name is joined into the text because a parameter
  // can't stand for a table.
  for (const char* tabela : {"RESCISAO", "RESCISAOREINT"}) {
    auto ds = p.conexao->Abrir(std::string("SELECT DATARESC FROM ") + tabela +
                                   " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F ORDER BY COMPLEMENTAR",
                               TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}}, 1);
    if (!ds->IsEmpty() && !ds->FieldByName("DATARESC").EhNulo()) return ds->FieldByName("DATARESC").ComoData();
  }
  return std::nullopt;
}

// Checks and writing alternate, so a failure can leave the element half filled; that does no harm
// because EscreverS2298 serialises only after this returns. The dismissal date comes from
// DataDoDesligamento and is the lower bound of both dates.
void EscreverInfoReintegr(TnNo evento, const TnPedidoEvento& p, const TnClientDataSet& r, const TnData& desligamento) {
  const int tipo = InteiroOuZero(r, "TIPOREINTEGRACAO");
  // Kinds 7 and 8 fail although 9 passes, and so does the 0 of a row without a kind.
  if ((tipo < 1 || tipo > 6) && tipo != 9)
    FalharCampo(p, "FUNCCONTRREINTEGRACAO", "TIPOREINTEGRACAO", std::to_string(tipo) + " inválido (1 a 6 ou 9)");
  auto info = evento.Filho("infoReintegr");
  info.Texto("tpReint", std::to_string(tipo));
  if (tipo == kReintegracaoPorDecisaoJudicial) {
    const std::string processo = TextoAparado(r, "NUMEROPROCESSO");
    // The comparison with SoDigitos refuses a number typed with dots or dashes instead of
    // stripping them, since the text is written to the XML as it was read.
    if (processo.size() != 20 || SoDigitos(processo) != processo || !NumeroJudicialValido(processo))
      FalharCampo(p, "FUNCCONTRREINTEGRACAO", "NUMEROPROCESSO",
                  "(processo judicial da reintegração) não informado ou inválido (20 dígitos com os dígitos "
                  "verificadores da numeração única)");
    info.Texto("nrProcJud", processo);
  }
  if (tipo == kReintegracaoPorAnistia) {
    // Letters, digits and the underscore, as the layout's pattern takes it.
    const std::string lei = TextoAparado(r, "LEIANISTIA");
    // An empty text passes all_of, so the length test below is what catches a missing law. The
    // cast is needed because isalnum is undefined for a negative char, which an accented letter
    // can be.
    const bool soPalavra = std::all_of(lei.begin(), lei.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (lei.size() < 5 || lei.size() > 13 || !soPalavra)
      FalharCampo(p, "FUNCCONTRREINTEGRACAO", "LEIANISTIA",
                  "(lei da anistia) não informado ou fora de 5 a 13 letras e algarismos (sem espaços nem sinais)");
    info.Texto("nrLeiAnistia", lei);
  }
  // Both null tests come before the dates are read and compared.
  if (r.FieldByName("DATARETORNO").EhNulo())
    FalharCampo(p, "FUNCCONTRREINTEGRACAO", "DATARETORNO", "(data do retorno) não informado");
  if (r.FieldByName("DATAEFEITO").EhNulo())
    FalharCampo(p, "FUNCCONTRREINTEGRACAO", "DATAEFEITO", "(data dos efeitos) não informado");
  const TnData retorno = r.FieldByName("DATARETORNO").ComoData(), efeito = r.FieldByName("DATAEFEITO").ComoData();
  const std::string rescisao = " (rescisão em " + desligamento.ParaTextoBR() + ")";
  // The return has to be strictly later: with a dismissal on 10 March, a return on 10 March fails
  // and one on 11 March passes.
  if (retorno <= desligamento)
    FalharCampo(p, "FUNCCONTRREINTEGRACAO", "DATARETORNO", "não posterior ao desligamento" + rescisao);
  // Day 30 from today still passes and day 31 fails. The message repeats the number, so it has to
  // follow kDiasRetornoFuturo.
  if (retorno > TnData::Hoje().SomarDias(kDiasRetornoFuturo))
    FalharCampo(p, "FUNCCONTRREINTEGRACAO", "DATARETORNO", "mais de 30 dias depois de hoje");
  if (efeito <= desligamento)
    FalharCampo(p, "FUNCCONTRREINTEGRACAO", "DATAEFEITO", "não posterior ao desligamento" + rescisao);
  // With the test above, the effects fall after the dismissal and up to the return. For a
  // dismissal on 10 March and a return on 20 March, 11 to 20 March pass.
  if (efeito > retorno) FalharCampo(p, "FUNCCONTRREINTEGRACAO", "DATAEFEITO", "posterior à data do retorno");
  info.Texto("dtEfetRetorno", retorno.ParaTextoISO()).Texto("dtEfeito", efeito.ParaTextoISO());
}

// ---- S-2231

// The leave with its situation's motive; empty when it is gone.
std::unique_ptr<TnClientDataSet> LerAfastamentoCessao(const TnPedidoEvento& p, int contrato, const TnData& inicio,
                                                      int seq) {
  // The left join keeps a leave whose situation is not registered, so that EscreverS2231 refuses
  // it by its motive instead of taking it for a leave that is gone.
  return p.conexao->Abrir(
      "SELECT A.*, S.AFASTAMENTOESOCIAL FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
      "WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST = :D AND A.SEQ = :S",
      TnParametros{{"E", p.codigoEmpresa}, {"C", contrato}, {"D", inicio}, {"S", seq}});
}

// Whether another S-2231 of the same leave was processed: its start is in
// the environment, and what is left to send is the end.
bool CessaoJaIniciada(const TnPedidoEvento& p, int contrato, const TnData& inicio, int seq) {
  // The query narrows by contract only; the loop then compares the start date and SEQ of each
  // transaction found. The contract goes in as text because D.VALOR is compared as text. Leaving
  // out the request's own transaction keeps it from counting itself as the earlier start.
  auto ds = p.conexao->Abrir(
      "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOS D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND D.CAMPO = 'CODIGOFUNCCONTR' "
      "WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND T.CODIGOESOCIALTRANSACAO <> :T AND T.STATUS IN (:P, :PA) "
      "AND D.VALOR = :C",
      TnParametros{{"E", p.codigoEmpresa},
                   {"EV", std::string(kEventoCessao)},
                   {"T", p.codigoTransacao},
                   {"P", kStatusProcessado},
                   {"PA", kStatusProcessadoAdvertencia},
                   {"C", std::to_string(contrato)}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::int64_t t = ds->Fields(0).ComoInt64();
    const TnValor d = ValorChaveTransacao(*p.conexao, p.codigoEmpresa, t, kEventoCessao, "DATAAFAST");
    const TnValor s = ValorChaveTransacao(*p.conexao, p.codigoEmpresa, t, kEventoCessao, "SEQ");
    // A key without SEQ counts as 1, the same default EscreverS2231 uses. So a transaction without
    // SEQ matches a leave with sequence 1 but not one with sequence 2; the two defaults must stay
    // equal.
    if (!d.EhNulo() && d.ComoData() == inicio && (s.EhNulo() ? 1 : s.ComoInteger()) == seq) return true;
  }
  return false;
}

// The cessionary: fourteen digits, none of the employer's establishments.
std::string CNPJCessionario(const TnPedidoEvento& p, const TnClientDataSet& a) {
  // Both sides are reduced to digits before they are compared, so punctuation in either table
  // makes no difference.
  const std::string cnpj = SoDigitos(TextoAparado(a, "CNPJCESSAO"));
  if (cnpj.size() != 14) FalharCampo(p, "AFASTAMENTO", "CNPJCESSAO", "(CNPJ do cessionário) não informado ou inválido");
  auto estabs = p.conexao->Abrir("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E",
                                 TnParametros{{"E", p.codigoEmpresa}});
  for (estabs->First(); !estabs->Eof(); estabs->Next())
    if (SoDigitos(TextoAparado(*estabs, "INSCRFEDERAL")) == cnpj)
      FalharCampo(p, "AFASTAMENTO", "CNPJCESSAO", "é o de um estabelecimento do próprio empregador");
  return cnpj;
}

}  // namespace

// The reinstatement row is read before the termination: a contract without a reinstatement ends as
// an empty event, and only one that has it can fail for lack of a dismissal.
TnEventoGerado EscreverS2298(const TnPedidoEvento& p) {
  ExigirOperacaoComXML(p);
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR");
  if (contrato.EhNulo()) FalharEvento(p, "contrato (ESOCIALDADOSS2298.CODIGOFUNCCONTR) não informado");
  auto r = p.conexao->Abrir(
      "SELECT * FROM FUNCCONTRREINTEGRACAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato.ComoInteger()}});
  if (r->IsEmpty()) return {};
  auto pessoa = LerContratoPessoa(p);
  if (!pessoa || pessoa->IsEmpty()) return {};
  const std::optional<TnData> desligamento = DataDoDesligamento(p, contrato.ComoInteger());
  if (!desligamento)
    FalharCampo(p, "RESCISAO", "DATARESC",
                "do contrato " + std::to_string(contrato.ComoInteger()) + " não encontrado: não há desligamento a reverter");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtReintegr", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtReintegr", p, *empregador, cfg, gerado);
  EscreverIdeVinculo(evento, p, *pessoa);
  EscreverInfoReintegr(evento, p, *r, *desligamento);
  gerado.xml = doc.Serializar();
  return gerado;
}

// The leave is found by contract, start date and sequence. What goes out is either the start or
// the end of the loan, decided by inicioEnviado before the document is opened.
TnEventoGerado EscreverS2231(const TnPedidoEvento& p) {
  ExigirOperacaoComXML(p);
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR"), inicio = ChaveDoPedido(p, "DATAAFAST");
  const TnValor seqChave = ChaveDoPedido(p, "SEQ");
  if (contrato.EhNulo()) FalharCampo(p, "ESOCIALDADOS", "CODIGOFUNCCONTR", "não informado na chave do evento");
  if (inicio.EhNulo()) FalharCampo(p, "ESOCIALDADOS", "DATAAFAST", "não informado na chave do evento");
  const int codigo = contrato.ComoInteger(), seq = seqChave.EhNulo() ? 1 : seqChave.ComoInteger();
  const TnData dtInicio = inicio.ComoData();
  auto a = LerAfastamentoCessao(p, codigo, dtInicio, seq);
  if (a->IsEmpty()) return {};
  // A leave of another motive is an error and not an empty event, because the key named a row that
  // exists but is no loan.
  const int motivo = InteiroOuZero(*a, "AFASTAMENTOESOCIAL");
  if (motivo != kMotivoAfastamentoCessao)
    FalharCampo(p, "SITUACAO", "AFASTAMENTOESOCIAL",
                "da situação " + TextoAparado(*a, "CODIGOSIT") + " é " + std::to_string(motivo) +
                    ", não 14 (cessão/requisição): o afastamento não é uma cessão");
  auto pessoa = LerContratoPessoa(p);
  if (!pessoa || pessoa->IsEmpty()) return {};
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  if (empregador->tpInsc != 1)
    FalharCampo(p, "ESTAB", "TIPOINSCR", "da matriz não é CNPJ: a cessão é de empregador pessoa jurídica");
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  const bool inicioEnviado = p.operacao != kOperacaoRetificacao && CessaoJaIniciada(p, codigo, dtInicio, seq);
  // Set and read only when inicioEnviado is true; the start branch does not send an end date, even
  // if the leave has one.
  TnData termino;
  if (inicioEnviado) {
    if (a->FieldByName("DATATERMINO").EhNulo())
      FalharCampo(p, "AFASTAMENTO", "DATATERMINO",
                  "(término da cessão) não informado: o início já foi processado e não há o que enviar");
    termino = a->FieldByName("DATATERMINO").ComoData();
    // An end on the same day as the start passes.
    if (termino < dtInicio) FalharCampo(p, "AFASTAMENTO", "DATATERMINO", "anterior ao início da cessão");
  }
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtCessao", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtCessao", p, *empregador, cfg, gerado);
  EscreverIdeVinculo(evento, p, *pessoa);
  auto info = evento.Filho("infoCessao");
  if (inicioEnviado) {
    info.Filho("fimCessao").Texto("dtTermCessao", termino.ParaTextoISO());
  } else {
    // Burdens 1 and 3 give respRemun "S" and 2 gives "N". The range is tested first, as a 0 or a 4
    // would otherwise come out as "N".
    const int onus = InteiroOuZero(*a, "ONUSCESSAO");
    if (onus < 1 || onus > 3) FalharCampo(p, "AFASTAMENTO", "ONUSCESSAO", "(ônus da cessão) não informado ou fora de 1 a 3");
    info.Filho("iniCessao")
        .Texto("dtIniCessao", dtInicio.ParaTextoISO())
        .Texto("cnpjCess", CNPJCessionario(p, *a))
        .Texto("respRemun", onus == 1 || onus == 3 ? "S" : "N");
  }
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// Nothing uses these objects by name; constructing them is what ties the event code to its writer.
// The event codes are constexpr, so they have their value before these constructors run.
const TnRegistroEscritor kS2298(kEventoReintegracao, EscreverS2298);
const TnRegistroEscritor kS2231(kEventoCessao, EscreverS2231);
}  // namespace

}  // namespace bookkeeping
