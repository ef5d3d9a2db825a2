#pragma once
// For the tests of the series 4000 EFD-Reinf statements: R-4020, R-4040
// and R-4080 events and the R-9015 return of a closing, built to the
// official layouts v2_01_02 (amounts as the layouts write them, "1000,00"),
// and the fixture that also empties the key tables of these events.
#include <string>
#include <utility>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"

namespace ostrel::teste_demonstrativo {

// One payment of R-4020: the gross value, the withheld values of its
// retencoes (none: no group) and the suspended ones of each infoProcRet.
struct TnPagamentoPJTeste {
  std::string bruto = "1000,00";
  std::vector<std::pair<const char*, std::string>> retencoes;  // {"vlrIR", "15,00"}, ...
  std::vector<std::vector<std::pair<const char*, std::string>>> processos;
};
struct TnGrupoPJTeste {
  std::string natureza = "17001";
  std::vector<TnPagamentoPJTeste> pagamentos;
};

// The elements of a group in the given order (the caller keeps the layout's).
inline std::string ElementosTeste(const std::vector<std::pair<const char*, std::string>>& valores) {
  std::string r;
  for (const auto& [nome, valor] : valores) r += Opcional(nome, valor);
  return r;
}
inline std::string ProcessosTeste(const std::vector<std::vector<std::pair<const char*, std::string>>>& processos) {
  std::string r;
  for (const auto& p : processos)
    r += "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>123</nrProcRet>" + ElementosTeste(p) + "</infoProcRet>";
  return r;
}

inline std::string EventoR4020(const std::string& cnpj, const std::vector<TnGrupoPJTeste>& grupos, int indRetif = 1) {
  std::string r = AbrirEvento("evt4020PagtoBeneficiarioPJ", "evtRetPJ", indRetif) +
                  "</ideContri><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste +
                  "</nrInscEstab><ideBenef>" + Opcional("cnpjBenef", cnpj);
  for (const auto& g : grupos) {
    r += "<idePgto><natRend>" + g.natureza + "</natRend>";
    for (const auto& p : g.pagamentos) {
      r += "<infoPgto><dtFG>2025-03-05</dtFG><vlrBruto>" + p.bruto + "</vlrBruto>";
      if (!p.retencoes.empty()) r += "<retencoes>" + ElementosTeste(p.retencoes) + "</retencoes>";
      r += ProcessosTeste(p.processos) + "</infoPgto>";
    }
    r += "</idePgto>";
  }
  return r + "</ideBenef></ideEstab>" + FecharEvento("evtRetPJ");
}

// One payment of R-4040 or of R-4080 (liquid or gross value, base, tax).
struct TnPagamentoIRTeste {
  std::string valor = "1000,00";
  std::string base = "1000,00";
  std::string ir = "15,00";
  std::vector<std::vector<std::pair<const char*, std::string>>> processos;
};
struct TnGrupoIRTeste {
  std::string natureza = "19001";
  std::vector<TnPagamentoIRTeste> pagamentos;
};

// R-4040: the establishment's natures (the contributor is a CNPJ).
inline std::string EventoR4040(const std::vector<TnGrupoIRTeste>& grupos, int indRetif = 1) {
  std::string r = AbrirEvento("evt4040PagtoBenefNaoIdentificado", "evtBenefNId", indRetif) +
                  "</ideContri><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste +
                  "</nrInscEstab>";
  for (const auto& g : grupos) {
    r += "<ideNat><natRend>" + g.natureza + "</natRend>";
    for (const auto& p : g.pagamentos)
      r += "<infoPgto><dtFG>2025-03-05</dtFG>" + Opcional("vlrLiq", p.valor) + "<vlrBaseIR>" + p.base +
           "</vlrBaseIR>" + Opcional("vlrIR", p.ir) + "<descr>Pagamento</descr>" + ProcessosTeste(p.processos) +
           "</infoPgto>";
    r += "</ideNat>";
  }
  return r + "</ideEstab>" + FecharEvento("evtBenefNId");
}

// R-4080: the paying source and its incomes.
inline std::string EventoR4080(const std::string& cnpjFonte, const std::vector<TnGrupoIRTeste>& grupos,
                               int indRetif = 1) {
  std::string r = AbrirEvento("evt4080RetencaoRecebimento", "evtRetRec", indRetif) +
                  "</ideContri><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste +
                  "</nrInscEstab><ideFont><cnpjFont>" + cnpjFonte + "</cnpjFont>";
  for (const auto& g : grupos) {
    r += "<ideRend><natRend>" + g.natureza + "</natRend>";
    for (const auto& p : g.pagamentos)
      r += "<infoRec><dtFG>2025-03-05</dtFG><vlrBruto>" + p.valor + "</vlrBruto><vlrBaseIR>" + p.base +
           "</vlrBaseIR><vlrIR>" + p.ir + "</vlrIR>" + ProcessosTeste(p.processos) + "</infoRec>";
    r += "</ideRend>";
  }
  return r + "</ideFont></ideEstab>" + FecharEvento("evtRetRec");
}

// A total of R-9015's infoTotalCR: its revenue code and the two amounts.
struct TnTotalCRTeste {
  std::string codigo;
  std::string valor;
  std::string susp;  // empty: left out
};
// The totals of each period in the layout's order (monthly, fortnightly,
// ten-day, weekly, daily); a period without totals is left out, and so is
// infoTotalCR when none has any.
struct TnTotaisR9015Teste {
  std::vector<TnTotalCRTeste> mensal, quinzenal, decendial, semanal, diario;
};
inline std::string RetornoR9015(const std::string& recibo, const TnTotaisR9015Teste& t) {
  auto periodo = [](const char* no, const char* cr, const char* per, const std::vector<TnTotalCRTeste>& totais) {
    std::string r;
    for (const auto& x : totais)
      r += std::string("<") + no + ">" + (per ? std::string("<perApur") + per + ">1</perApur" + per + ">" : "") +
           "<CR" + cr + ">" + x.codigo + "</CR" + cr + "><vlrCR" + cr + "DCTF>" + x.valor + "</vlrCR" + cr +
           "DCTF>" + (x.susp.empty() ? "" : "<vlrCR" + std::string(cr) + "SuspDCTF>" + x.susp + "</vlrCR" + cr +
                                                 "SuspDCTF>") +
           "</" + no + ">";
    return r;
  };
  const std::string totais = periodo("totApurMen", "Men", nullptr, t.mensal) +
                             periodo("totApurQui", "Qui", "Qui", t.quinzenal) +
                             periodo("totApurDec", "Dec", "Dec", t.decendial) +
                             periodo("totApurSem", "Sem", "Sem", t.semanal) + periodo("totApurDia", "Dia", "Dia", t.diario);
  return "<Reinf xmlns=\"" + EspacoReinf("evtRetCons") +
         "\"><evtRetCons id=\"ID9123456780000002025031510000000002\"><ideEvento><perApur>2025-03</perApur>"
         "</ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri><ideRecRetorno><ideStatus>"
         "<cdRetorno>0</cdRetorno><descRetorno>Sucesso</descRetorno></ideStatus></ideRecRetorno><infoRecEv>"
         "<nrRecArqBase>" + recibo + "</nrRecArqBase><dhRecepcao>2025-03-20T10:00:00</dhRecepcao>"
         "<dhProcess>2025-03-20T10:00:05</dhProcess><tpEv>R-4099</tpEv><idEv>" + kIdEventoTeste +
         "</idEv><hash>AAAA</hash><fechRet>0</fechRet></infoRecEv>" +
         (totais.empty() ? "" : "<infoTotalCR>" + totais + "</infoTotalCR>") + "</evtRetCons>" +
         bookkeeping::teste::AssinaturaFormalTeste("ID9123456780000002025031510000000002") + "</Reinf>";
}

class TnTesteDemonstrativoSerie4000 : public TnTesteDemonstrativo {
 protected:
  void SetUp() override {
    TnTesteDemonstrativo::SetUp();
    Esvaziar({"ESOCIALDADOSR4020", "ESOCIALDADOSR4040", "ESOCIALDADOSR4080", "ESOCIALDADOSR4099"});
  }
};

}  // namespace ostrel::teste_demonstrativo
