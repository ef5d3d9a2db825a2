#include "nRuvExpressoesAvisoPrevio_U.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "corvane/terminations/nRuvDmRescisaoBase_U.h"
#include "corvane/terminations/nRuvFieldExpressionsRescisao_U.h"
#include "corvane/terminations/nRuvSControleAvisoPrevio_U.h"
#include "corvane/terminations/nValidacoesRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

// The forced value expressions of the web build. Each reads the fields the
// notice's rule needs and gives no value until they are filled.
const TnExpressaoWebAvisoPrevio kExpressoesWebAvisoPrevio[13] = {
    {"CODIGOSAQUE",
     "IF(NOT(VAZIO(CODIGOCAUSA)), EXTERNO(\"PEGARVALORCAUSADEMISSAO\", [CODIGOCAUSA, \"FLD_CODIGOSAQUE\"]), )", true},
    {"TIPOAFASTSEFIP",
     "IF(AND([NOT(VAZIO(CODIGOCAUSA)), NOT(VAZIO(TIPORESCISAO))]), "
     "EXTERNO(\"FAVPEGARVALORTIPOAFASTSEFIP\", [CODIGOCAUSA, 11, TIPORESCISAO]), )",
     true},
    {"TIPOAFASTCAGED",
     "IF(NOT(VAZIO(CODIGOCAUSA)), EXTERNO(\"PEGARVALORCAUSADEMISSAO\", [CODIGOCAUSA, \"FLD_TIPOAFASTCAGED\"]), )", true},
    {"TIPOAFASTRAIS",
     "IF(NOT(VAZIO(CODIGOCAUSA)), EXTERNO(\"PEGARVALORCAUSADEMISSAO\", [CODIGOCAUSA, \"FLD_TIPOAFASTRAIS\"]), )", true},
    {"DIASAVISOTRAB",
     "IF(NOT(VAZIO(DATAAVPREVIO)), EXTERNO(\"FAVPEGARVALORDIASAVISOTRAB\", [CODIGOEMPRESA, CODIGOFUNCCONTR, "
     "DISPENSAAVPREVIO, CODIGOCAUSA, NOVOEMPREGOAVPREVIO, DIASAVISOTRAB, 0, 0, TIPORESCISAO, INICIOCONTAGEM, "
     "AVISOPREVIO, DATAAVPREVIO, DATAAVPREVIO, TIPOAFASTSEFIP]), )",
     true},
    {"DIASAVINDEN",
     "IF(NOT(VAZIO(DATAAVPREVIO)), EXTERNO(\"FAVPEGARVALORDIASAVINDEN\", [CODIGOEMPRESA, CODIGOFUNCCONTR, "
     "DISPENSAAVPREVIO, CODIGOCAUSA, NOVOEMPREGOAVPREVIO, DIASAVISOTRAB, 0, 0, TIPORESCISAO, INICIOCONTAGEM, "
     "AVISOPREVIO, DATAAVPREVIO, DATAAVPREVIO, TIPOAFASTSEFIP]), )",
     true},
    {"DIASAVREAV",
     "IF(NOT(VAZIO(DATAAVPREVIO)), EXTERNO(\"FAVPEGARVALORDIASAVREAV\", [CODIGOEMPRESA, CODIGOFUNCCONTR, "
     "DISPENSAAVPREVIO, CODIGOCAUSA, NOVOEMPREGOAVPREVIO, DIASAVISOTRAB, 0, 0, TIPORESCISAO, INICIOCONTAGEM, "
     "AVISOPREVIO, DATAAVPREVIO, DATAAVPREVIO, TIPOAFASTSEFIP]), )",
     true},
    {"DATARESC",
     "IF(AND([NOT(VAZIO(INICIOCONTAGEM)), NOT(VAZIO(DATAAVPREVIO)), IN(AVISOPREVIO, [1, 2, 4])]), "
     "EXTERNO(\"FAVPEGARVALORDATARESC\", [AVISOPREVIO, DIASAVISOTRAB, INICIOCONTAGEM, DATAAVPREVIO]), )",
     true},
    {"DATAPGTORESC",
     "IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)), NOT(VAZIO(AVISOPREVIO)), NOT(VAZIO(TIPORESCISAO))]), "
     "EXTERNO(\"PEGARDATAPGTORESC\", [CODIGOEMPRESA, CODIGOFUNCCONTR, AVISOPREVIO, TIPORESCISAO, CODIGOPERCALCULO, "
     "DATARESC]), )",
     true},
    {"FGTSMESANT",
     "IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)), NOT(VAZIO(AVISOPREVIO)), NOT(VAZIO(TIPORESCISAO)), "
     "NOT(VAZIO(CODIGOCAUSA)), NOT(VAZIO(DATARESC))]), EXTERNO(\"PEGARFGTSMESANT\", [CODIGOEMPRESA, CODIGOFUNCCONTR, "
     "AVISOPREVIO, TIPORESCISAO, CODIGOCAUSA, DATARESC]), )",
     true},
    {"SALFINAL",
     "IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)), NOT(VAZIO(DATARESC))]), "
     "EXTERNO(\"PEGARSALARIOFINAL\", [CODIGOEMPRESA, CODIGOFUNCCONTR, DATARESC]), )",
     true},
    {"DIASTRAB",
     "IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)), NOT(VAZIO(AVISOPREVIO)), NOT(VAZIO(TIPORESCISAO)), "
     "NOT(VAZIO(CODIGOCAUSA)), NOT(VAZIO(DATARESC)), NOT(VAZIO(CUMPRIUJORNADAINTEGRALSEMAFAST)), "
     "NOT(VAZIO(JORNADATRABSABCOMPENSEMAFAST))]), EXTERNO(\"PEGARDIASTRAB\", [CODIGOEMPRESA, CODIGOFUNCCONTR, "
     "AVISOPREVIO, TIPORESCISAO, CODIGOCAUSA, DATARESC, CUMPRIUJORNADAINTEGRALSEMAFAST, "
     "JORNADATRABSABCOMPENSEMAFAST]), )",
     true},
    {"SALDOFGTS",
     "IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)), NOT(VAZIO(TIPORESCISAO)), NOT(VAZIO(CODIGOCAUSA)), "
     "NOT(VAZIO(DATARESC))]), EXTERNO(\"PEGARSALDOFGTS\", [CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESCISAO, "
     "CODIGOCAUSA, DATARESC]), )",
     false},
};

const char* const kHabilitaDataAvisoPrevio = "DIFERENTE( AVISOPREVIO , 3 )";

bool AvisoPrevioEnviadoESocial(TnData dataAviso, std::string_view inicioContagem, TnData hoje) {
  if (dataAviso.EhZero()) return false;
  const std::string_view inicio = ApararEspacos(inicioContagem);
  if (inicio == "1") return dataAviso <= hoje;
  if (inicio == "2") return dataAviso.SomarDias(1) <= hoje;
  return false;
}

namespace {

int InteiroExpressoesAvisoPrevio(const TnArgumentosExpressao& args, std::size_t i) {
  return InteiroDeTextoOuZero(ApararEspacos(ArgTexto(args, i)));
}
std::string TextoExpressoesAvisoPrevio(const TnArgumentosExpressao& args, std::size_t i) {
  return std::string(ApararEspacos(ArgTexto(args, i)));
}
TnValor DataOuNada(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }
TnValor NumeroExpressoesAvisoPrevio(int n) { return TnValor(static_cast<std::int32_t>(n)); }

// The column named "FLD_COLUMN" (or just "COLUMN") of a row; no value for a
// column the row lacks. The name never reaches a statement: the row is read
// whole and the column looked up in it.
TnValor ColunaDaLinha(const TnClientDataSet& linha, std::string_view nome) {
  std::string coluna(ApararEspacos(nome));
  if (coluna.size() > 4 && IguaisSemCaixa(std::string_view(coluna).substr(0, 4), "FLD_")) coluna.erase(0, 4);
  if (linha.IsEmpty()) return {};
  const TnField* f = linha.FindField(coluna);
  return f ? f->Valor() : TnValor();
}

// The cause's row (CAUSADEMISSAO), read whole.
std::unique_ptr<TnClientDataSet> LerCausa(int codigoCausa) {
  return ExecutarSQL("SELECT C.* FROM CAUSADEMISSAO C WHERE C.CODIGOCAUSA = :CODIGOCAUSA",
                     {{"CODIGOCAUSA", codigoCausa}}, 1);
}

// A yes/no column of the cause's row as the base reads it: 0 when missing.
int FlagDaCausa(const TnClientDataSet& causa, std::string_view coluna) {
  if (causa.IsEmpty()) return 0;
  const TnField* f = causa.FindField(coluna);
  return f == nullptr || f->EhNulo() ? 0 : InteiroDeTextoOuZero(ApararEspacos(f->ComoString()));
}

// What the cause lets the notice fields hold, for a contract and a
// reference date (the service length decides between the pair's columns).
struct TnCausaDoContrato {
  TnContratoRescisao contrato;
  std::unique_ptr<TnClientDataSet> causa;
  bool maisDeUmAno = false;
  TnCausaAvisoPrevio causaAviso;
};
TnCausaDoContrato LerCausaDoContrato(int empresa, int contrato, int codigoCausa, TnData data) {
  TnCausaDoContrato c;
  c.contrato = LerContratoRescisao(empresa, contrato, data);
  c.causa = LerCausa(codigoCausa);
  c.maisDeUmAno = MaisDeUmAnoDeServico(c.contrato.dataAdm, data);
  const TnClientDataSet& linha = *c.causa;
  c.causaAviso = CausaAvisoPrevio([&linha](std::string_view coluna) { return FlagDaCausa(linha, coluna); },
                                  c.maisDeUmAno, PegarTipoDemissao(codigoCausa));
  return c;
}

// The fourteen arguments of the notice-day functions, in their order.
enum TnArgAviso : std::size_t {
  aEmpresa, aContrato, aDispensa, aCausa, aNovoEmprego, aDiasAvisoTrab, aDiasAvInden, aDiasAvReav, aTipoRescisao,
  aInicioContagem, aAvisoPrevio, aDataAviso, aDataReferencia, aTipoAfastSefip
};

// The notice's days as the screen splits them when the notice date or the
// cause is typed (TnRuvDmRescisaoBase::ConfiguraAvisoPrevio).
std::optional<TnDiasAvisoPrevio> DiasAvisoDaLinha(const TnArgumentosExpressao& a) {
  const int empresa = InteiroExpressoesAvisoPrevio(a, aEmpresa), contrato = InteiroExpressoesAvisoPrevio(a, aContrato), codigoCausa = InteiroExpressoesAvisoPrevio(a, aCausa);
  const TnData dataAviso = ArgData(a, aDataAviso);
  if (contrato <= 0 || !ArgTemValor(a, aCausa) || dataAviso.EhZero() || InteiroExpressoesAvisoPrevio(a, aTipoRescisao) > 1)
    return std::nullopt;
  const TnData referencia = ArgTemValor(a, aDataReferencia) ? ArgData(a, aDataReferencia) : dataAviso;
  const TnCausaDoContrato c = LerCausaDoContrato(empresa, contrato, codigoCausa, referencia);
  const int avisoPrevio = InteiroExpressoesAvisoPrevio(a, aAvisoPrevio);
  const std::string sefip = TextoExpressoesAvisoPrevio(a, aTipoAfastSefip);
  const TnHabilitacaoAvisoPrevio h =
      HabilitacaoAvisoPrevio(c.causaAviso, avisoPrevio, TextoExpressoesAvisoPrevio(a, aDispensa) == "1", TextoExpressoesAvisoPrevio(a, aNovoEmprego) == "1");
  TnPedidoDiasAvisoPrevio p;
  p.codigoEmpresa = empresa;
  p.codigoFuncContr = contrato;
  p.codigoSindicato = c.contrato.codigoSind;
  p.dataAdmissao = c.contrato.dataAdm;
  p.dataAvisoPrevio = dataAviso;
  p.diasAvIndenHabilitado = h.diasAvInden;
  p.diasAvReavHabilitado = h.diasAvReav;
  p.diasAvisoTrabHabilitado = h.diasAvisoTrab;
  p.diasAvisoTrab = InteiroExpressoesAvisoPrevio(a, aDiasAvisoTrab);
  p.diasAvInden = InteiroExpressoesAvisoPrevio(a, aDiasAvInden);
  p.diasAvReav = InteiroExpressoesAvisoPrevio(a, aDiasAvReav);
  p.tipoDemissao = c.causaAviso.tipoDemissao;
  p.contaAvisoNoTempo =
      InteiroOuZero(ValorConvencaoSindicato(c.contrato.codigoSind, referencia, "CONTTEMPAVISPREVNOAVISPREV")) == 1;
  p.inicioContagemSeguinte = TextoExpressoesAvisoPrevio(a, aInicioContagem) == "2";
  p.avisoPrevio = avisoPrevio;
  p.tipoAfastSefip = sefip;
  TnControleAvisoPrevio controle;
  const int sugeridos = PegarDiasAvisoPrevio(p, controle);
  const bool acordo = c.contrato.codigoSind > 0 &&
                      AcordoDivideAvisoPrevio(sefip, InteiroOuZero(ValorConvencaoSindicato(
                                                         c.contrato.codigoSind, referencia, "RESCISAOACORDO")));
  return DividirDiasAvisoPrevio(avisoPrevio, sugeridos, p.diasAvisoTrab, false, acordo, h.diasAvReav, sefip);
}

// ---------------------------------------------------------------- every build

TnValor VerificaTipoDemissao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const int tipo = ArgTemValor(a, 0) ? PegarTipoDemissao(InteiroExpressoesAvisoPrevio(a, 0)) : TipoDemissaoPelaCausaHomolognet({});
  return TnValor(tipo != InteiroExpressoesAvisoPrevio(a, 1));
}

// The enablings of the cause, the notice kind and the two switches for a
// contract at DATARESC (arguments company, contract, DATARESC, cause first).
std::optional<TnHabilitacaoAvisoPrevio> HabilitacaoDaLinha(const TnArgumentosExpressao& a, int avisoPrevio,
                                                           bool dispensou, bool novoEmprego) {
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0 || !ArgTemValor(a, 3)) return std::nullopt;
  const TnCausaDoContrato c = LerCausaDoContrato(InteiroExpressoesAvisoPrevio(a, 0), InteiroExpressoesAvisoPrevio(a, 1), InteiroExpressoesAvisoPrevio(a, 3), ArgData(a, 2));
  if (c.causa->IsEmpty()) return std::nullopt;
  return HabilitacaoAvisoPrevio(c.causaAviso, avisoPrevio, dispensou, novoEmprego);
}

TnValor HabilitaDiasAvisoIndenizado(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const auto h = HabilitacaoDaLinha(a, InteiroExpressoesAvisoPrevio(a, 6), TextoExpressoesAvisoPrevio(a, 7) == "1", TextoExpressoesAvisoPrevio(a, 8) == "1");
  return TnValor(h && h->diasAvInden);
}

TnValor HabilitaDiasAvisoReavido(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const auto h = HabilitacaoDaLinha(a, InteiroExpressoesAvisoPrevio(a, 6), false, false);
  return TnValor(h && h->diasAvReav);
}

TnValor HabilitaCamposAvisoPrevio(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 3)) return TnValor(false);
  const TnData resc = ArgData(a, 2);
  const TnData adm = InteiroExpressoesAvisoPrevio(a, 1) > 0 ? LerContratoRescisao(InteiroExpressoesAvisoPrevio(a, 0), InteiroExpressoesAvisoPrevio(a, 1), resc).dataAdm : TnData();
  const int indice = InteiroExpressoesAvisoPrevio(a, MaisDeUmAnoDeServico(adm, resc) ? 5 : 4);
  if (indice < 0 || indice >= static_cast<int>(std::size(kColunasCausaAvisoPrevio))) return TnValor(false);
  return TnValor(FlagDaCausa(*LerCausa(InteiroExpressoesAvisoPrevio(a, 3)), kColunasCausaAvisoPrevio[indice]) == 1);
}

TnValor ControleHomologacao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData resc = ArgData(a, 2);
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0 || resc.EhZero()) return TnValor(true);
  const TnContratoRescisao c = LerContratoRescisao(InteiroExpressoesAvisoPrevio(a, 0), InteiroExpressoesAvisoPrevio(a, 1), resc);
  const TnValor limite = ValorConvencaoSindicato(c.codigoSind, resc, "MESESHOMOLOGRESC");
  if (limite.EhNulo()) return TnValor(true);
  return TnValor(HomologacaoHabilitada(InteiroOuZero(limite), c.dataAdm, resc, InteiroExpressoesAvisoPrevio(a, 3)));
}

TnValor HabilitaDiasAvisoPrevioProporcional(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  return TnValor(PegarCausaRescisao(InteiroExpressoesAvisoPrevio(a, 0)).avisoPrevioProp == 1);
}

TnValor HabilitaPensaoAlimenticia(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0) return TnValor(false);
  return TnValor(PegarTemRegistro("PENSAOJUD", "CODIGOBENEF", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                  {{"E", InteiroExpressoesAvisoPrevio(a, 0)}, {"C", InteiroExpressoesAvisoPrevio(a, 1)}}));
}

TnValor HabilitaProcessoTrabalhista(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  return TnValor(CausaPedeProcessoTrabalhista(InteiroExpressoesAvisoPrevio(a, 0)));
}

TnValor EhLeiauteSimplificado0101(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0)) return TnValor(false);
  return TnValor(TneSocialUtil::EhLeiauteSimplicado01_01_00(InteiroExpressoesAvisoPrevio(a, 0)));
}

TnValor AvisoPrevioESocialEnviado(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return TnValor(std::string(AvisoPrevioEnviadoESocial(ArgData(a, 0), TextoExpressoesAvisoPrevio(a, 1), TnData::Hoje()) ? "1" : "0"));
}

// ---------------------------------------------------------------- web build

TnValor PegarValorCausaDemissao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0)) return {};
  return ColunaDaLinha(*LerCausa(InteiroExpressoesAvisoPrevio(a, 0)), ArgTexto(a, 1));
}

TnValor FavPegarValorTipoAfastSefip(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0)) return {};
  const TnCausaRescisao causa = PegarCausaRescisao(InteiroExpressoesAvisoPrevio(a, 0));
  if (!causa.encontrada) return {};
  return TnValor(TipoAfastSefipRescisao(InteiroExpressoesAvisoPrevio(a, 2), causa.tipoAfastSefip));
}

TnValor FavPegarValorDataResc(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 2)) return {};
  return DataOuNada(DataRescisaoPeloAviso(InteiroExpressoesAvisoPrevio(a, 0), ArgData(a, 3), InteiroExpressoesAvisoPrevio(a, 1), TextoExpressoesAvisoPrevio(a, 2) == "2"));
}

TnValor FavPegarValorDiasAvisoTrab(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const auto dias = DiasAvisoDaLinha(a);
  return dias ? NumeroExpressoesAvisoPrevio(dias->trabalhados) : TnValor();
}

TnValor FavPegarValorDiasAvInden(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const auto dias = DiasAvisoDaLinha(a);
  return dias ? NumeroExpressoesAvisoPrevio(dias->indenizados) : TnValor();
}

TnValor FavPegarValorDiasAvReav(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const auto dias = DiasAvisoDaLinha(a);
  return dias ? NumeroExpressoesAvisoPrevio(dias->reavidos) : TnValor();
}

TnValor FavPegarValorDataFinalAv(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return DataOuNada(DataFinalAviso(ArgData(a, 4), InteiroExpressoesAvisoPrevio(a, 0) + InteiroExpressoesAvisoPrevio(a, 1) + InteiroExpressoesAvisoPrevio(a, 2), TextoExpressoesAvisoPrevio(a, 3) == "1"));
}

TnValor PegarDataPgtoResc(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const int empresa = InteiroExpressoesAvisoPrevio(a, 0), contrato = InteiroExpressoesAvisoPrevio(a, 1);
  const TnData resc = ArgData(a, 5);
  if (contrato <= 0 || resc.EhZero() || LerContratoRescisao(empresa, contrato, resc).dataAdm.EhZero()) return {};
  payroll::TDadosRescisao dados;
  return DataOuNada(
      CalcularDataPgtoRescisao(dados, empresa, contrato, InteiroExpressoesAvisoPrevio(a, 2), InteiroExpressoesAvisoPrevio(a, 4), InteiroExpressoesAvisoPrevio(a, 3), resc));
}

TnValor PegarFGTSMesAnt(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0) return {};
  const auto fgts = FGTSMesAnteriorSugerido(true, false, ArgData(a, 5), 0, InteiroExpressoesAvisoPrevio(a, 3));
  return fgts ? NumeroExpressoesAvisoPrevio(*fgts) : TnValor();
}

TnValor PegarSalarioFinal(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData resc = ArgData(a, 2);
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0 || resc.EhZero()) return {};
  return TnValor(payroll::PegarSalarioContratualFuncionario(InteiroExpressoesAvisoPrevio(a, 0), InteiroExpressoesAvisoPrevio(a, 1), resc));
}

TnValor PegarDiasTrab(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const int empresa = InteiroExpressoesAvisoPrevio(a, 0), contrato = InteiroExpressoesAvisoPrevio(a, 1);
  const TnData resc = ArgData(a, 5);
  if (contrato <= 0 || resc.EhZero() || !ArgTemValor(a, 4) || InteiroExpressoesAvisoPrevio(a, 3) > 1) return {};
  const TnCausaDoContrato c = LerCausaDoContrato(empresa, contrato, InteiroExpressoesAvisoPrevio(a, 4), resc);
  return NumeroExpressoesAvisoPrevio(DiasTrabRescisao({.codigoEmpresa = empresa,
                                  .codigoFuncContr = contrato,
                                  .dataResc = resc,
                                  .dataAdm = c.contrato.dataAdm,
                                  .pagaSaldo = c.causaAviso.saldoSalario,
                                  .categESocial = c.contrato.categESocial,
                                  .cumpriuJornadaIntegral = TextoExpressoesAvisoPrevio(a, 6) == "1",
                                  .sabadoCompensado = TextoExpressoesAvisoPrevio(a, 7) == "1"}));
}

TnValor PegarSaldoFGTS(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const int empresa = InteiroExpressoesAvisoPrevio(a, 0), contrato = InteiroExpressoesAvisoPrevio(a, 1);
  const TnData resc = ArgData(a, 4);
  if (contrato <= 0 || resc.EhZero() || !ArgTemValor(a, 3)) return {};
  const TnContratoRescisao c = LerContratoRescisao(empresa, contrato, resc);
  const auto saldo = SaldoFGTSRescisao(empresa, contrato, PegarCausaRescisao(InteiroExpressoesAvisoPrevio(a, 3)).emiteGRFC, InteiroExpressoesAvisoPrevio(a, 2),
                                       c.dataAdm, c.dataOpcaoFGTS, resc);
  return saldo ? TnValor(*saldo) : TnValor();
}

TnValor PegarValorFuncContrato(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0) return {};
  auto ds = ExecutarSQL("SELECT F.* FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
                        {{"E", InteiroExpressoesAvisoPrevio(a, 0)}, {"C", InteiroExpressoesAvisoPrevio(a, 1)}}, 1);
  return ColunaDaLinha(*ds, ArgTexto(a, 2));
}

// ---------------------------------------------------------------- web build, the termination

TnValor PegarDataAviso(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const std::string texto = TextoDataFinalAviso(ArgData(a, 0), InteiroExpressoesAvisoPrevio(a, 1), InteiroExpressoesAvisoPrevio(a, 2), TextoExpressoesAvisoPrevio(a, 3) == "1");
  return texto.empty() ? TnValor() : TnValor(texto);
}

TnValor HabilitaDiasEstabil(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (InteiroExpressoesAvisoPrevio(a, 1) <= 0 || !ArgTemValor(a, 2)) return TnValor(false);
  const TnCausaDoContrato c = LerCausaDoContrato(InteiroExpressoesAvisoPrevio(a, 0), InteiroExpressoesAvisoPrevio(a, 1), InteiroExpressoesAvisoPrevio(a, 2), ArgData(a, 3));
  return TnValor(!c.causa->IsEmpty() && c.causaAviso.estabilidade);
}

TnValor PegarEstabilidade(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const int empresa = InteiroExpressoesAvisoPrevio(a, 0), contrato = InteiroExpressoesAvisoPrevio(a, 1);
  const TnData resc = ArgData(a, 4);
  if (contrato <= 0 || resc.EhZero() || !ArgTemValor(a, 3) || InteiroExpressoesAvisoPrevio(a, 2) > 1) return {};
  const TnCausaDoContrato c = LerCausaDoContrato(empresa, contrato, InteiroExpressoesAvisoPrevio(a, 3), resc);
  const bool estabil = !c.causa->IsEmpty() && c.causaAviso.estabilidade;
  return NumeroExpressoesAvisoPrevio(estabil ? DiasEstabilidadeRescisao(empresa, contrato, resc) : 0);
}

struct TnFuncao {
  std::string_view nome;
  TnValor (*funcao)(const TnArgumentosExpressao&, ITnLinhaExpressao&);
};
constexpr TnFuncao kFuncoes[] = {
    {"VERIFICATIPODEMISSAO", VerificaTipoDemissao},
    {"HABILITADIASAVISOINDENIZADO", HabilitaDiasAvisoIndenizado},
    {"HABILITADIASAVISOREAVIDO", HabilitaDiasAvisoReavido},
    {"CONTROLEHOMOLOGACAO", ControleHomologacao},
    {"HABILITACAMPOSAVISOPREVIO", HabilitaCamposAvisoPrevio},
    {"HABILITADIASAVISOPREVIOPROPORCIONAL", HabilitaDiasAvisoPrevioProporcional},
    {"HABILITAPENSAOALIMENTICIA", HabilitaPensaoAlimenticia},
    {"HABILITAPROCESSOTRABALHISTA", HabilitaProcessoTrabalhista},
    {"EHLEIAUTESIMPLIFICADOESOCIAL_01_01", EhLeiauteSimplificado0101},
    {"AVISOPREVIOESOCIALENVIADO", AvisoPrevioESocialEnviado},
    {"PEGARVALORCAUSADEMISSAO", PegarValorCausaDemissao},
    {"FAVPEGARVALORTIPOAFASTSEFIP", FavPegarValorTipoAfastSefip},
    {"FAVPEGARVALORDATARESC", FavPegarValorDataResc},
    {"FAVPEGARVALORDIASAVISOTRAB", FavPegarValorDiasAvisoTrab},
    {"FAVPEGARVALORDIASAVINDEN", FavPegarValorDiasAvInden},
    {"FAVPEGARVALORDIASAVREAV", FavPegarValorDiasAvReav},
    {"FAVPEGARVALORDATAFINALAV", FavPegarValorDataFinalAv},
    {"PEGARDATAPGTORESC", PegarDataPgtoResc},
    {"PEGARFGTSMESANT", PegarFGTSMesAnt},
    {"PEGARSALARIOFINAL", PegarSalarioFinal},
    {"PEGARDIASTRAB", PegarDiasTrab},
    {"PEGARSALDOFGTS", PegarSaldoFGTS},
    {"PEGARVALORFUNCCONTRATO", PegarValorFuncContrato},
    {"PEGARDATAAVISO", PegarDataAviso},
    {"HABILITADIASESTABIL", HabilitaDiasEstabil},
    {"PEGARESTABILIDADE", PegarEstabilidade},
};

void RegistrarFuncoes() {
  for (const TnFuncao& f : kFuncoes) FieldExpressionFunctions().RegisterFunction(f.nome, f.funcao);
}

void RemoverFuncoes() {
  for (const TnFuncao& f : kFuncoes) FieldExpressionFunctions().UnregisterFunction(f.nome);
}

}  // namespace

void ConfigurarExpressoesWebAvisoPrevio(TnRuvDmRescisaoBase& dm) {
  if (dm.TemDefinicao("DATAAVPREVIO"))
    dm.GetDefinicao("DATAAVPREVIO").SetExpressao(TnSlotExpressao::Enabled, kHabilitaDataAvisoPrevio);
  for (const char* campo : {"INICIOCONTAGEM", "ENVIOUAVISOPREVIOESOCIAL"})
    if (dm.TemDefinicao(campo)) dm.GetDefinicao(campo).SetForcarValor(true);
  // The counting start of a worked notice is still the clerk's to type.
  if (dm.TemDefinicao("INICIOCONTAGEM")) dm.GetDefinicao("INICIOCONTAGEM").SetPermiteAlterarValorCloud(true);
  if (!dm.Cloud()) return;
  for (const TnExpressaoWebAvisoPrevio& e : kExpressoesWebAvisoPrevio) {
    if (!dm.TemDefinicao(e.campo)) continue;
    TnFieldDefinicao& d = dm.GetDefinicao(e.campo);
    d.SetExpressao(TnSlotExpressao::Valor, e.expressao);
    d.SetForcarValor(e.forcar);
  }
  // The worked days of a partly worked notice are the clerk's (the union's
  // are only proposed): what he types stands until the notice changes.
  if (dm.TemDefinicao("DIASAVISOTRAB")) dm.GetDefinicao("DIASAVISOTRAB").SetPermiteAlterarValorCloud(true);
  if (dm.TemDefinicao("FGTSMESANT")) {
    TnFieldDefinicao& fgts = dm.GetDefinicao("FGTSMESANT");
    fgts.SetValorPadrao("1");
    fgts.SetEnabled(dm.NaoEhColetivo());
  }
  if (dm.TemDefinicao("SALFINAL")) dm.GetDefinicao("SALFINAL").SetEnabled(false);
  if (dm.TemDefinicao("DATAFINALAVWEB")) {
    TnFieldDefinicao& dataFinal = dm.GetDefinicao("DATAFINALAVWEB");
    dataFinal.SetVisible(true);
    dataFinal.SetExpressao(TnSlotExpressao::Valor, kExpressaoDataFinalAvisoWeb);
    dataFinal.SetForcarValor(true);
  }
}

}  // namespace corvane

namespace nRuvExpressoesAvisoPrevio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes, .aoFinalizar = corvane::RemoverFuncoes});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvExpressoesAvisoPrevio_U
