#pragma once
// What every event writer shares, written once: the event's key (the
// request's, else the transaction's key row), the transaction's operation,
// validity and rectified receipt, the event element with ideEvento and
// ideEmpregador, the validity block of a table event (iniValid, fimValid,
// novaValidade), the value forms the layouts take, inscriptions, references
// to the company's processes (PROCESSOJUDADM / PROCESSOJUDADMINDICSUSP) with
// the national check of a judicial number, the rubric reference of a pay
// item or a service and the code of a tax workplace. Reads the head office
// (ESTAB 1), the company's eSocial configuration in force and
// ESOCIALTRANSACAO; answers texts and XML nodes, or EnGeracaoXML naming
// company, event and table.column.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

struct TnCFGEmpresa;

// ---- Failures.
// A value the layout requires that the data lacks: EnGeracaoXML naming
// company, event and table.column, with why.
[[noreturn]] void FalharCampo(const TnPedidoEvento& pedido, const std::string& tabela, const std::string& campo,
                              const std::string& motivo);
// Any other refusal of the event: "Empresa E, evento S-XXXX: motivo.".
[[noreturn]] void FalharEvento(const TnPedidoEvento& pedido, const std::string& motivo);
// A worker's event is written for an inclusion, alteration or
// rectification; its exclusion goes by the S-3000 (FalharEvento otherwise).
void ExigirOperacaoComXML(const TnPedidoEvento& pedido);

// ---- The event's key.
// A key field of the request; else of the transaction's key row (its event's
// key table, or the generic ESOCIALDADOS rows); null when neither holds it.
fw::TnValor ChaveDoPedido(const TnPedidoEvento& pedido, std::string_view campo);

// ---- The transaction, read once per request.
struct TnTransacaoEvento {
  int operacao = kOperacaoInclusao;               // the request's: 1, 2, 3 or 4
  std::optional<fw::TnData> inicioValidade;       // DATAINICIOVALIDADE
  std::int64_t retificada = 0;                    // CODIGOESOCIALTRANSACAORETIF
  std::string reciboRetificada;                   // that one's RECIBO
  int operacaoRetificada = 0;                     // that one's OPERACAO
  std::optional<fw::TnData> inicioValidadeRetificada;
};
// Without a transaction (codigoTransacao 0, or a code with no row) only the
// request's operation.
TnTransacaoEvento LerTransacaoEvento(const TnPedidoEvento& pedido);

// ---- The employer and the event element.
struct TnEmpregador {
  int tpInsc = 0;
  std::string nrInsc;
};
// The employer from the head office (ESTAB 1); none when it is gone.
// EnGeracaoXML for an inscription the layout does not take.
std::optional<TnEmpregador> LerEmpregador(const TnPedidoEvento& pedido);
// The company's eSocial configuration in force; EnGeracaoXML when none.
const TnCFGEmpresa& LerConfiguracao(const TnPedidoEvento& pedido);
// The event element of a table event with a new Id (kept in gerado),
// ideEvento (tpAmb, procEmi, verProc) and ideEmpregador.
TnDocumentoXMLEvento::TnNo IniciarEvento(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                         const TnEmpregador& empregador, const TnCFGEmpresa& cfg,
                                         TnEventoGerado& gerado);
// The fixed ideEvento texts: the employer's application and its version.
inline constexpr const char* kVersaoProcessoEvento = "tavirel-1.0";
inline constexpr int kProcEmiAplicativo = 1;

// ---- Reading rows.
// A text column trimmed; an integer column with 0 for null.
std::string TextoAparado(const fw::TnClientDataSet& ds, const char* campo);
int InteiroOuZero(const fw::TnClientDataSet& ds, const char* campo);

// ---- Validity of a table event.
// The operation group and the validity it carries. iniValid is the
// transaction's DATAINICIOVALIDADE when set, else the registry's own start,
// else the company's eSocial start (ESOCIALCFG.DATAINICIAL). An alteração
// whose DATAINICIOVALIDADE differs from the registry's validity (what the
// processed event carried) keeps that validity in iniValid and sends the
// new one in novaValidade. A retificação (4) rewrites the operation and the
// validity of the transaction it rectifies.
struct TnValidadeTabela {
  int operacao = kOperacaoInclusao;  // 1, 2 or 3
  std::string iniValid;              // "AAAA-MM"
  std::string fimValid;              // empty: none
  std::string novaValidade;          // empty: none
};
TnValidadeTabela ValidadeTabela(const TnPedidoEvento& pedido, const TnTransacaoEvento& transacao,
                                const TnCFGEmpresa& cfg, const std::optional<fw::TnData>& inicioRegistro,
                                const std::optional<fw::TnData>& fimRegistro = std::nullopt);
// "inclusao", "alteracao" or "exclusao"; EnGeracaoXML for another operation.
const char* NomeOperacaoTabela(const TnPedidoEvento& pedido, int operacao);
// iniValid and fimValid (when set) under the identification group.
void EscreverIniFimValid(TnDocumentoXMLEvento::TnNo ide, const TnValidadeTabela& validade);
// The event element (IniciarEvento) and its operation group under grupoInfo
// ("infoRubrica"): inclusao, alteracao or exclusao by the validity's operation.
TnDocumentoXMLEvento::TnNo IniciarEventoTabela(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                               const char* grupoInfo, const TnPedidoEvento& pedido,
                                               const TnEmpregador& empregador, const TnCFGEmpresa& cfg,
                                               const TnValidadeTabela& validade, TnEventoGerado& gerado);
// novaValidade under the alteração, when the validity changes.
void EscreverNovaValidade(TnDocumentoXMLEvento::TnNo operacao, const TnValidadeTabela& validade);

// ---- Value forms.
std::string MesAno(const fw::TnData& data);          // "AAAA-MM"
std::string DataESocial(const fw::TnData& data);     // "AAAA-MM-DD"
// The perApur of a periodic event: "AAAA-MM", or "AAAA" for the annual period.
std::string PeriodoApuracao(const fw::TnData& compet, bool anual);
// Two digits with the zero kept ("00", "09", "11"): incidence codes, tpLotacao.
std::string DoisDigitos(int valor);
// Money with two decimals: "3000.00" for eSocial, "3000,00" for EFD-Reinf.
std::string ValorESocial(const fw::TnDecimal& valor);
std::string ValorReinf(const fw::TnDecimal& valor);
// The decimal digits of a document number (CPF, CNPJ, process), in order.
std::string SoDigitos(std::string_view texto);
// A FAP with four decimals ("0.8500"); EnGeracaoXML naming table.column
// outside 0,5000 to 2,0000.
std::string TextoFAP(const TnPedidoEvento& pedido, const fw::TnDecimal& fap, const char* tabela, const char* campo);
// A code without its leading zeros ("01" is "1"; "0" and "" stay).
std::string SemZerosEsquerda(std::string_view texto);

// ---- Inscriptions.
// The eSocial code of an inscription kind kept in ESTAB.TIPOINSCR (1 CPF,
// 2 CNPJ, 3 CNO/CEI): 2, 1 and 4; 0 for an unknown one.
int TipoInscricaoESocial(int tipoInscricaoSuite);
// The employer's nrInsc: the CNPJ's 8-digit root, or the 11-digit CPF.
std::string InscricaoEmpregador(int tipoInscricaoESocial, const std::string& inscricaoFederal);
// ESTAB's inscription (a row with TIPOINSCR, INSCRFEDERAL, INSCRCAEPF):
// tpInsc 1 CNPJ, 3 CAEPF, 4 CNO, with its digits.
std::pair<int, std::string> InscricaoEstabelecimento(const TnPedidoEvento& pedido, const fw::TnClientDataSet& estab);
// Another company's inscription (OUTRAEMPRESA.TIPOINSCR / INSCRFEDERAL):
// tpInsc 1 CNPJ, 2 CPF, 4 CNO; none when the company is not registered.
std::optional<std::pair<int, std::string>> InscricaoOutraEmpresa(const TnPedidoEvento& pedido, int codigoOutEmp);

// ---- Processes.
// Whether 20 digits carry the national numbering's check digits
// (NNNNNNN-DD.AAAA.J.TR.OOOO: DD = 98 - (NNNNNNNAAAAJTROOOO00 mod 97)).
bool NumeroJudicialValido(std::string_view digitos);
// A process of the registry as the events refer to it: tpProc 2 for a
// judicial number of 20 digits, else 1; nrProc as digits; codSusp without
// leading zeros (the first suspension code, or the one asked for).
struct TnReferenciaProcesso {
  std::string tpProc;
  std::string nrProc;
  std::string codSusp;  // empty when the process has none
};
// EnGeracaoXML when the process is not registered, or (exigirSuspensao)
// when it has no suspension code.
TnReferenciaProcesso LerReferenciaProcesso(const TnPedidoEvento& pedido, int codigoProcesso, bool exigirSuspensao);
// The group with tpProc, nrProc and codSusp of a process.
void EscreverProcesso(TnDocumentoXMLEvento::TnNo pai, const char* grupo, const TnPedidoEvento& pedido,
                      int codigoProcesso);

// ---- The rubric reference (codRubr, ideTabRubr).
// A pay item's code is its CODIGOEVENTO in decimal; a service's is "S"
// followed by CODIGOSERVICO, so that it is never read back as a pay item.
std::string CodigoRubrica(int codigoEvento, int codigoServico);
// The rubric table: the company's configured one (ESOCIALCFG.IDTABRUBR) for
// the national table ('N' or nothing), else the key's own ('E' work abroad);
// 'N' when nothing is configured. EnGeracaoXML for more than 8 characters or
// a name starting with "eSocial".
std::string TabelaRubrica(const TnPedidoEvento& pedido, const TnCFGEmpresa& cfg, std::string_view idTabRubrExterior);

// ---- Municipalities.
// The suite's municipality (NOMEMUNIC, CODIGOFEDERAL) of a state and code.
std::unique_ptr<fw::TnClientDataSet> LerMunicipio(const TnPedidoEvento& pedido, const std::string& uf, int municipio);
// Its national (IBGE) code, seven digits: EnGeracaoXML naming tabela.CODIGOMUNIC
// when none is given or registered, MUNICIPIO.CODIGOFEDERAL when it has none.
std::string CodigoMunicipioFederal(const TnPedidoEvento& pedido, const char* tabela, const std::string& uf,
                                   int municipio);

// Whether the text is one of the 27 states' abbreviations ("SP").
bool EhUF(std::string_view uf);

// ---- The worker.
// ideVinculo under the event: cpfTrab (the person's CPFFUNC, 11 digits) and
// matricula (the contract's eSocial registration, MatriculaDoContrato, up to
// 30 characters) of a row with CPFFUNC, MATRICULAESOCIAL and CODIGOFUNCCONTR.
void EscreverIdeVinculo(TnDocumentoXMLEvento::TnNo evento, const TnPedidoEvento& pedido,
                        const fw::TnClientDataSet& contrato);
// The grade of exposure to harmful agents (grauExp) of an AGENTENOCIVO code:
// '00' 1 (not exposed), '15' 2, '20' 3, '25' 4 (the years of special
// retirement); 0 for another code.
int GrauExposicao(std::string_view agenteNocivo);
// The contract's grade in force at a date (FUNCADICIONAL, the latest row not
// after it); 1 without a row. EnGeracaoXML naming FUNCADICIONAL.AGENTENOCIVO
// for a code with no grade.
int GrauExposicaoNaData(const TnPedidoEvento& pedido, int codigoFuncContr, const fw::TnData& data);
// A time of day as the layouts take it, "HHMM", from minutes after midnight.
std::string HoraHHMM(int minutosDoDia);

// ---- Professional council (ideOC).
// ideOC (1 CRM, 2 CREA, 9 another council, with dscOC its abbreviation),
// nrOC and ufOC under the parent, for a council of the company's
// (CONSELHOPROFISEMPRESA, CONSELHOPROFIS.SIGLACONSELHO) and the number and
// state the responsible's row (tabela) keeps in its columns. EnGeracaoXML
// naming the column for a council the company does not keep, an empty
// number or a state that is not one.
struct TnConselhoResponsavel {
  const char* tabela;         // the responsible's registry ("MEDICO")
  const char* campoNumero;    // its columns of the number and the state
  const char* campoUF;
  int codigoConselho = 0;
  std::string numero;
  std::string uf;
};
void EscreverConselhoProfissional(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido,
                                  const TnConselhoResponsavel& responsavel);

// ---- Tax workplaces (lotações).
// The code of a tax workplace in the events: CODIGOLOTACAO in decimal, or
// its LOTACAOEMPRESA.CODIGOMATRIZRELAT when the company sends under the
// head office's employer (UtilizaCodigosRelativosdaMatriz) and has typed one.
std::string CodigoLotacao(const TnPedidoEvento& pedido, int codigoLotacao);
// The tax classification of a Simples company with Anexo IV activity beside
// the others (S-1280 infoAtivConcom, S-1200 indSimples).
inline constexpr int kClassifTribSimplesConcomitante = 3;

// A workplace row of an establishment's organisation unit
// (ORGANOGRAMALOTACAO) or of another company (OUTRAEMPEMPLOTACAO, which has
// no unit nor end).
struct TnLinhaLotacao {
  int codigoLotacao = 0;
  int tipoLotacao = 0;
  int fpas = 0;
  int codigoEstab = 0;        // 0: another company's row
  std::string classifOrgan;
  int codigoOutEmp = 0;       // 0: an organisation unit's row
  int atividadeSimples = 0;   // ATIVIDADESIMPLES of a unit's row: 1 Anexos I-III, V, VI; 2 Anexo IV; 3 both; 0 none
  fw::TnData inicio;          // COMPETINICIAL
  std::optional<fw::TnData> fim;  // COMPETFINAL
};
// The rows naming a workplace code: the one in force at the competence (the
// latest start not after it), else the earliest; organisation units first,
// then other companies. None when no row names it.
std::optional<TnLinhaLotacao> LinhaDaLotacao(const TnPedidoEvento& pedido, int codigoLotacao,
                                             const std::optional<fw::TnData>& compet);
// The workplace in force at a competence for an establishment's unit, or for
// another company.
std::optional<TnLinhaLotacao> LotacaoDaUnidade(const TnPedidoEvento& pedido, int codigoEstab,
                                               std::string_view classifOrgan, const fw::TnData& compet);
std::optional<TnLinhaLotacao> LotacaoDaOutraEmpresa(const TnPedidoEvento& pedido, int codigoOutEmp,
                                                    const fw::TnData& compet);

}  // namespace bookkeeping
